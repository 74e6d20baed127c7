/*
 * Toggles one level by a stored flag instead of by the level itself, then shows one of two
 * objects. OnSwitch flips the flag, sets the level, saves, and lets Refresh choose the object from
 * the level the manager now reports. Flag and look are thus separate: under a master of 0 the flag
 * can be 1 while goOff is shown.
 */
#include "QvTools/Sound/Action/Volume/UISoundSwitchSceneObj.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Sound/Action/Volume/VolumeLevel.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

const std::string& UISoundSwitchSceneObj::Key() const {
    switch (volumeType) {
        case VolumeType::MasterVolume: return Key_Master;
        case VolumeType::SoundVolume: return Key_Sound;
        default: return Key_Music;
    }
}

void UISoundSwitchSceneObj::Start() {
    if (listenerOnSoundManager)
        m_levelToken =
            VolumeLevel::EventOf(static_cast<int>(volumeType)).Add(this, &UISoundSwitchSceneObj::OnValueChanceWithEvent);
}

void UISoundSwitchSceneObj::OnEnable() { Refresh(); }

void UISoundSwitchSceneObj::OnDestroy() {
    // The event is found by volumeType, which must therefore be the same as when Start joined it.
    if (m_levelToken) VolumeLevel::EventOf(static_cast<int>(volumeType)).Remove(m_levelToken);
    m_levelToken = 0;
}

void UISoundSwitchSceneObj::OnPointerClick(Engine::PointerEventData&) { OnSwitch(); }

void UISoundSwitchSceneObj::OnSwitch() {
    const int type = static_cast<int>(volumeType);
    // The stored flag decides the next state; the look follows the level.
    const bool switchOn = Engine::PlayerPrefs::GetInt(Key(), 1) != 1;
    // With no flag stored, the default 1 counts as on, so the first click sets 0 and stores 0. The
    // next click finds 0, sets defaultVolume and stores 1.
    VolumeLevel::Set(type, switchOn ? defaultVolume : 0.0f);
    Engine::PlayerPrefs::SetInt(Key(), switchOn ? 1 : 0);
    SoundManager::SaveVolume();
    // Comes after Set, so the level is already raised when the sound starts. Switching off plays
    // nothing.
    if (switchOn && !onClickPlay.empty())
        SoundManager::PlaySound(onClickPlay, nullptr, 1.0f, 0.0f, 0.0f, 0.0f, SoundManager::DefaultGroupName);
    Refresh();
}

void UISoundSwitchSceneObj::Refresh() {
    // Both objects are driven from one value, so they cannot be asked to show at the same time.
    const bool on = VolumeLevel::Get(static_cast<int>(volumeType)) > 0;
    QvExtension::SetActiveSafe(goOn.Get(), on);
    QvExtension::SetActiveSafe(goOff.Get(), !on);
}

void UISoundSwitchSceneObj::OnValueChanceWithEvent(float) { Refresh(); }

void UISoundSwitchSceneObj::Reflect(Engine::Reflector<UISoundSwitchSceneObj>& r) {
    r.Field("volumeType", &UISoundSwitchSceneObj::volumeType)
        .Field("defaultVolume", &UISoundSwitchSceneObj::defaultVolume)
        .Field("onClickPlay", &UISoundSwitchSceneObj::onClickPlay)
        .Field("goOn", &UISoundSwitchSceneObj::goOn)
        .Field("goOff", &UISoundSwitchSceneObj::goOff)
        .Field("Key_Sound", &UISoundSwitchSceneObj::Key_Sound)
        .Field("Key_Music", &UISoundSwitchSceneObj::Key_Music)
        .Field("Key_Master", &UISoundSwitchSceneObj::Key_Master)
        .Field("listenerOnSoundManager", &UISoundSwitchSceneObj::listenerOnSoundManager)
        .Method("OnSwitch", &UISoundSwitchSceneObj::OnSwitch)
        .Method("Refresh", &UISoundSwitchSceneObj::Refresh);
}

}  // namespace QvTool
