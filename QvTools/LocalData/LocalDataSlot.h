#pragma once
// LocalDataSlot: a prepared-slot button that writes its slot's info text (number, description,
// save time) into an interface text. Main thread only.
// Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).

#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/LocalData/_LocalDataSlot.h"

namespace Engine {
class Text;
}

namespace QvTool {

class LocalDataSlot : public _LocalDataSlot {
    ENGINE_TYPE(LocalDataSlot, "QvTool.LocalDataSlot", _LocalDataSlot)
public:
    /// Where the slot's info text goes; nothing is shown without one.
    Engine::Ref<Engine::Text> textInfo;

    /// textInfo's text = slotInfo's GetInfoText(), when both are set.
    void OnRefresh() override;

    /// Field "textInfo".
    static void Reflect(Engine::Reflector<LocalDataSlot>& r);
};

}  // namespace QvTool
