/*
 * Ties a slider to one manager level in both directions: slider moves go out through
 * VolumeLevel::Set, and level events come back through OnValueChanceWithEvent. The circle ends
 * there, because the way back sets the slider without notifying. Start may take two tokens, and
 * OnDestroy gives back those it holds.
 */
#include "QvTools/Sound/Action/Volume/UISoundSlider.h"

#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "QvTools/Sound/Action/Volume/VolumeLevel.h"
#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool {

float UISoundSlider::SoundVolume() const {
    return isRealVolume ? SoundManager::RealSoundVolume() : SoundManager::soundVolume();
}

float UISoundSlider::MusicVolume() const {
    return isRealVolume ? SoundManager::RealMusicVolume() : SoundManager::musicVolume();
}

float UISoundSlider::MasterVolume() const { return SoundManager::masterVolume(); }

float UISoundSlider::Level() const { return VolumeLevel::Get(static_cast<int>(volumeType), isRealVolume); }

void UISoundSlider::Start() {
    Engine::Slider* s = slider.Get();
    // Done before the listener is added, so taking over the level does not write it back.
    if (s) s->SetValueWithoutNotify(Level());
    if (listenerOnSoundManager)
        m_levelToken = VolumeLevel::EventOf(static_cast<int>(volumeType)).Add(this, &UISoundSlider::OnValueChanceWithEvent);
    if (s) {
        m_sliderToken = s->onValueChanged.AddListener(this, &UISoundSlider::OnValueChangeWithSlider);
        ShowText(s->value());
    }
}

void UISoundSlider::OnDestroy() {
    // The event is looked up by volumeType again, so the type must not change between Start and
    // here. A token of 0 means that nothing was joined.
    if (m_levelToken) VolumeLevel::EventOf(static_cast<int>(volumeType)).Remove(m_levelToken);
    if (Engine::Slider* s = slider.Get(); s && m_sliderToken) s->onValueChanged.RemoveListener(m_sliderToken);
    m_levelToken = m_sliderToken = 0;
}

void UISoundSlider::OnValueChangeWithSlider(float value) {
    VolumeLevel::Set(static_cast<int>(volumeType), value);
    // With the event joined, Set has already led to ShowText with the level as read back. Sound
    // moved to 0.8 under a master of 0.5 shows 50%, and showing value here would replace that with
    // 80%.
    if (!listenerOnSoundManager) ShowText(value);
}

void UISoundSlider::OnValueChanceWithEvent(float) {
    const float level = Level();
    // Without notifying: a capped level must never flow back into the raw one.
    if (Engine::Slider* s = slider.Get(); s && s->value() != level) s->SetValueWithoutNotify(level);
    ShowText(level);
}

void UISoundSlider::ShowText(float value) {
    if (Engine::Text* text = txtPercent.Get()) text->SetText(VolumeLevel::PercentText(value));
}

void UISoundSlider::Reflect(Engine::Reflector<UISoundSlider>& r) {
    r.Field("volumeType", &UISoundSlider::volumeType)
        .Field("slider", &UISoundSlider::slider)
        .Field("txtPercent", &UISoundSlider::txtPercent)
        .Field("listenerOnSoundManager", &UISoundSlider::listenerOnSoundManager)
        .Field("isRealVolume", &UISoundSlider::isRealVolume)
        .Method("OnValueChangeWithSlider", &UISoundSlider::OnValueChangeWithSlider)
        .Method("OnValueChanceWithEvent", &UISoundSlider::OnValueChanceWithEvent);
}

}  // namespace QvTool
