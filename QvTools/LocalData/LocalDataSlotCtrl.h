#pragma once
// LocalDataSlotCtrl: the scene-placed manager of the prepared-slot buttons of a developer scene.
// When set up it makes one button per prepared slot of its loader (the pool's template is the
// first button) and shows each; a clicked button loads its slot through LoadSlot. Main thread only.
// Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).

#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/LocalData/LocalDataLoader.h"
#include "QvTools/LocalData/_LocalDataSlot.h"
#include "QvTools/Pool/BehaviourPool.h"

namespace QvTool {

class LocalDataSlotCtrl : public Singleton<LocalDataSlotCtrl> {
    ENGINE_TYPE(LocalDataSlotCtrl, "QvTool.LocalDataSlotCtrl", Singleton<LocalDataSlotCtrl>)
public:
    class PoolSlot : public BehaviourPool<_LocalDataSlot> {};

    /// The prepared slots; no buttons are made without one.
    Engine::Ref<LocalDataLoader> loader;
    PoolSlot poolSlot;
    /// Raised around LoadSlot's replacement of the current slot's records.
    Engine::EventList<> onBeforeLoad;
    Engine::EventList<> onAfterLoad;
    /// The button last loaded through LoadSlot.
    Engine::Ref<_LocalDataSlot> CurChooseSlot;

    /// Button i of the pool (made and switched on when needed) for prepared slot i, each given its
    /// slot and shown, unpacking the loader's slots first when needed.
    void Init() override;

    /// Replaces the current slot's records with the button's prepared slot: when a controller
    /// exists, CurChooseSlot = slot and onBeforeLoad; then every record to its defaults, the
    /// slot's texts stored, every record reloaded (through the controller's loader when it has
    /// one, which raises the loader's own events inside); then onAfterLoad. Nothing is flushed.
    /// Nothing for a missing button or one without a slot.
    static void LoadSlot(_LocalDataSlot* slot);

    /// Fields "loader", "poolSlot", "onBeforeLoad", "onAfterLoad".
    static void Reflect(Engine::Reflector<LocalDataSlotCtrl>& r);
};

}  // namespace QvTool
