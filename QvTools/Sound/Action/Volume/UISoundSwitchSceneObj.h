#pragma once
// UISoundSwitchSceneObj: an on/off switch of one level of the sound manager with a saved flag,
// showing `goOn` or `goOff`.
//
// A click with any button switches by the stored flag (int under the type's key, default 1): on
// sets the level to 0 and stores 0; off sets it to `defaultVolume`, stores 1 and plays
// `onClickPlay` (by name, at the full level, in group "None") when it is not empty. Every switch
// saves the three levels (SoundManager::SaveVolume). The look follows the master-capped level
// (shown objects change only when their state differs), on each enable, each switch and each
// level event it follows (`listenerOnSoundManager`). Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Events/EventHandlers.h"

namespace Engine {
class SceneObject;
}

namespace QvTool {

class UISoundSwitchSceneObj : public Engine::Behaviour, public Engine::IPointerClickHandler {
    ENGINE_TYPE(UISoundSwitchSceneObj, "QvTool.UISoundSwitchSceneObj", Engine::Behaviour)
public:
    enum class VolumeType { MusicVolume = 0, SoundVolume = 1, MasterVolume = 2 };

    VolumeType volumeType = VolumeType::MusicVolume;
    /// Level set when switched on.
    float defaultVolume = 1.0f;
    /// Sound name played when switched on; "" for none.
    std::string onClickPlay;
    Engine::Ref<Engine::SceneObject> goOn;
    Engine::Ref<Engine::SceneObject> goOff;
    /// Preference keys (ints: 1 on, 0 off; default 1).
    std::string Key_Sound = "Qv_Sound_Volume_Switch";
    std::string Key_Music = "Qv_Music_Volume_Switch";
    std::string Key_Master = "Qv_Master_Volume_Switch";
    bool listenerOnSoundManager = false;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSwitch();
    void Refresh();
    /// Bound to the manager's level event: Refresh (the argument is unused).
    void OnValueChanceWithEvent(float level);

    /// Fields "volumeType", "defaultVolume", "onClickPlay", "goOn", "goOff", "Key_Sound",
    /// "Key_Music", "Key_Master", "listenerOnSoundManager"; methods "OnSwitch", "Refresh".
    static void Reflect(Engine::Reflector<UISoundSwitchSceneObj>& r);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    const std::string& Key() const;

    Engine::EventToken m_levelToken = 0;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::UISoundSwitchSceneObj::VolumeType, MusicVolume, SoundVolume, MasterVolume)
