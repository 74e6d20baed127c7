#pragma once
// UISoundSlider: a slider bound to one level of the sound manager, with an optional percent text.
//
// At start the slider takes the level (without notifying), joins the manager's level event when
// `listenerOnSoundManager`, and then follows its own value changes. Moving the slider sets the
// level (the text follows at once unless the event drives it). The level event re-reads the
// level, moves the slider to it without notifying and shows it, so a master-capped slider
// springs back to the master level when moved above it but never writes the capped level back
// into the raw one. The slider saves nothing. A slider or text that is not set is skipped.
// Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace QvTool {

class UISoundSlider : public Engine::Behaviour {
    ENGINE_TYPE(UISoundSlider, "QvTool.UISoundSlider", Engine::Behaviour)
public:
    enum class VolumeType { MusicVolume = 0, SoundVolume = 1, MasterVolume = 2 };

    VolumeType volumeType = VolumeType::SoundVolume;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> txtPercent;
    bool listenerOnSoundManager = false;
    /// Show the raw sound or music level instead of the master-capped one.
    bool isRealVolume = false;

    /// The levels as this slider reads them (raw with isRealVolume).
    float SoundVolume() const;
    float MusicVolume() const;
    float MasterVolume() const;

    /// Bound to the slider's value change: sets the level of its type.
    void OnValueChangeWithSlider(float value);
    /// Bound to the manager's level event: shows the level of its type anew (the argument is unused).
    void OnValueChanceWithEvent(float level);

    /// Fields "volumeType", "slider", "txtPercent", "listenerOnSoundManager", "isRealVolume".
    static void Reflect(Engine::Reflector<UISoundSlider>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float Level() const;
    void ShowText(float value);

    Engine::EventToken m_levelToken = 0;
    Engine::EventToken m_sliderToken = 0;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::UISoundSlider::VolumeType, MusicVolume, SoundVolume, MasterVolume)
