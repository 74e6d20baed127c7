/*
 * Toggles one level between 0 and a remembered value, and raises one of two event lists to show
 * the result. OnSwitch reads the level, changes it through VolumeLevel, has the manager save, and
 * ends in Refresh, which asks the manager again instead of trusting what was just set. Pointer,
 * submit and reflected calls all meet in OnSwitch.
 */
#include "QvTools/Sound/Action/Volume/UISoundSwitch.h"

#include "Engine/Events/PointerEventData.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Sound/Action/Volume/VolumeLevel.h"
#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool {

const std::string& UISoundSwitch::Key() const {
    switch (volumeType) {
        case VolumeType::MasterVolume: return Key_Master;
        case VolumeType::SoundVolume: return Key_Sound;
        default: return Key_Music;
    }
}

void UISoundSwitch::Start() {
    if (listenerOnSoundManager)
        m_levelToken = VolumeLevel::EventOf(static_cast<int>(volumeType)).Add(this, &UISoundSwitch::OnValueChanceWithEvent);
}

void UISoundSwitch::OnEnable() { Refresh(); }

void UISoundSwitch::OnDestroy() {
    // Uses the same volumeType as Start did, so the type has to stay unchanged while the token is
    // held.
    if (m_levelToken) VolumeLevel::EventOf(static_cast<int>(volumeType)).Remove(m_levelToken);
    m_levelToken = 0;
}

void UISoundSwitch::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerEventData::InputButton::Left) OnSwitch();
}

void UISoundSwitch::OnSubmit(Engine::BaseEventData&) { OnSwitch(); }

void UISoundSwitch::OnSwitch() {
    const int type = static_cast<int>(volumeType);
    // The master-capped level decides, so under a master of 0 a switch always restores.
    const float level = VolumeLevel::Get(type);
    if (level > 0) {
        // The level was read beforehand, so it can still be stored after this. At a sound level of
        // 0.8, 0 is set and 0.8 goes under Key; the next switch reads 0 and sets 0.8 again.
        VolumeLevel::Set(type, 0.0f);
        Engine::PlayerPrefs::SetFloat(Key(), level);
    } else {
        const float fallback = volumeType == VolumeType::MusicVolume ? 0.5f : 1.0f;
        VolumeLevel::Set(type, Engine::PlayerPrefs::GetFloat(Key(), fallback));
    }
    SoundManager::SaveVolume();
    // With listenerOnSoundManager the Set above may already have raised the same event list, so
    // handlers must bear being called twice for one switch.
    Refresh();
}

void UISoundSwitch::Refresh() {
    if (VolumeLevel::Get(static_cast<int>(volumeType)) > 0) eventSwitchOn.Invoke();
    else eventSwitchOff.Invoke();
}

void UISoundSwitch::OnValueChanceWithEvent(float) { Refresh(); }

void UISoundSwitch::Reflect(Engine::Reflector<UISoundSwitch>& r) {
    r.Field("volumeType", &UISoundSwitch::volumeType)
        .Field("Key_Sound", &UISoundSwitch::Key_Sound)
        .Field("Key_Music", &UISoundSwitch::Key_Music)
        .Field("Key_Master", &UISoundSwitch::Key_Master)
        .Field("listenerOnSoundManager", &UISoundSwitch::listenerOnSoundManager)
        .Field("eventSwitchOn", &UISoundSwitch::eventSwitchOn)
        .Field("eventSwitchOff", &UISoundSwitch::eventSwitchOff)
        .Method("OnSwitch", &UISoundSwitch::OnSwitch)
        .Method("Refresh", &UISoundSwitch::Refresh);
}

}  // namespace QvTool
