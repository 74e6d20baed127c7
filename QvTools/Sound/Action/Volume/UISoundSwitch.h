#pragma once
// UISoundSwitch: a mute toggle of one level of the sound manager.
//
// A left click or a submit switches: a level above 0 is stored under the type's key and set to 0;
// a level of 0 is set back to the stored value (1 for master and sound, 0.5 for music when none
// is stored). Every switch saves the three levels (SoundManager::SaveVolume). The look follows the
// master-capped level: `eventSwitchOn` when it is above 0, else `eventSwitchOff`, on each enable,
// each switch and each level event it follows (`listenerOnSoundManager`). Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class UISoundSwitch : public Engine::Behaviour, public Engine::IPointerClickHandler, public Engine::ISubmitHandler {
    ENGINE_TYPE(UISoundSwitch, "QvTool.UISoundSwitch", Engine::Behaviour)
public:
    enum class VolumeType { MusicVolume = 0, SoundVolume = 1, MasterVolume = 2 };

    VolumeType volumeType = VolumeType::MusicVolume;
    /// Preference keys (floats) of the level held before a mute.
    std::string Key_Sound = "Qv_Sound_Volume";
    std::string Key_Music = "Qv_Music_Volume";
    std::string Key_Master = "Qv_Master_Volume";
    bool listenerOnSoundManager = false;
    Engine::EventList<> eventSwitchOn;
    Engine::EventList<> eventSwitchOff;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnSwitch();
    void Refresh();
    /// Bound to the manager's level event: Refresh (the argument is unused).
    void OnValueChanceWithEvent(float level);

    /// Fields "volumeType", "Key_Sound", "Key_Music", "Key_Master", "listenerOnSoundManager",
    /// "eventSwitchOn", "eventSwitchOff"; methods "OnSwitch", "Refresh".
    static void Reflect(Engine::Reflector<UISoundSwitch>& r);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    const std::string& Key() const;

    Engine::EventToken m_levelToken = 0;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::UISoundSwitch::VolumeType, MusicVolume, SoundVolume, MasterVolume)
