#pragma once
// OnSelectedPlaySound: the sound "select" each time the selection (or the mouse) comes to a new
// object. lastSelected is shared by every instance, so selecting or hovering the object that
// sounded last plays nothing. Armed two frames after it is enabled, so an object selected while
// its screen opens stays silent. Main thread only.

#include "Engine/Core/Ref.h"
#include "QvTools/Common/Input/Selected/OnSelectedBase.h"
#include "QvTools/Sound/Core/SoundReference.h"

namespace QvTool {

class OnSelectedPlaySound : public OnSelectedBase {
    ENGINE_TYPE(OnSelectedPlaySound, "QvTool.OnSelectedPlaySound", OnSelectedBase)
public:
    bool selectEnable = false;
    SoundReference soundRef{"select", true};
    static inline Engine::Ref<OnSelectedPlaySound> lastSelected;

    bool IsEnable() const override { return OnSelectedBase::IsEnable() && selectEnable; }
    void OnSelect() override;
    void OnDeselect() override;
    void _OnMouseEnter() override { OnSelect(); }
    void _OnMouseExit() override;

    /// Field "soundRef".
    static void Reflect(Engine::Reflector<OnSelectedPlaySound>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QvTool
