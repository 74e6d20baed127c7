/*
 * Plays a sound when the selection or the pointer arrives, using the shared lastSelected to
 * suppress repeats. Arriving records this instance, and leaving clears the record only if it is
 * still this instance, so a late deselect cannot erase a newer one.
 */
#include "QvTools/Common/Input/Selected/OnSelectedPlaySound.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventSystem.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void OnSelectedPlaySound::OnEnable() {
    if (InputDeviceManager::IsTouch()) return;
    // The callback holds a Ref and checks it, since the component may be destroyed before the two
    // frames have passed.
    QvExtension::LaunchAfterFrames(this, 2, [self = Engine::Ref<OnSelectedPlaySound>(this)] {
        if (self) self->selectEnable = true;
    });
}

void OnSelectedPlaySound::OnDisable() {
    if (!InputDeviceManager::IsTouch()) OnDeselect();
    selectEnable = false;
}

void OnSelectedPlaySound::OnSelect() {
    if (lastSelected.Get() == this) return;
    soundRef.Play(1.0f, nullptr, {});
    lastSelected = this;
}

void OnSelectedPlaySound::OnDeselect() {
    Engine::EventSystem* system = Engine::EventSystem::current();
    // While this object is still the current selection the record stays, so showing it as selected
    // again makes no sound.
    if (lastSelected.Get() == this && system && system->currentSelectedGameObject() != sceneObject()) lastSelected = nullptr;
}

void OnSelectedPlaySound::_OnMouseExit() {
    // Leaving with the mouse clears the record whatever is selected, so hovering again sounds
    // again.
    if (lastSelected.Get() == this) lastSelected = nullptr;
}

void OnSelectedPlaySound::Reflect(Engine::Reflector<OnSelectedPlaySound>& r) { r.Field("soundRef", &OnSelectedPlaySound::soundRef); }

}  // namespace QvTool
