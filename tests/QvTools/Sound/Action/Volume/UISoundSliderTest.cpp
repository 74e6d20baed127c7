/*
 * Checks a volume slider against the sound manager in both directions: the level and percent text
 * it starts with, what moving it stores, and how it follows the master volume. A control with
 * isRealVolume off shows its level capped by the master, while one with it on shows the raw level.
 * MakeSlider builds a control and steps one frame so that it has started before a test reads it.
 */
#include "QvTools/Sound/Action/Volume/UISoundSlider.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::UISoundSlider;
using Type = QvTool::UISoundSlider::VolumeType;

class UISoundSliderTest : public SoundTest {
protected:
    /// A started slider control with its own slider and text.
    UISoundSlider* MakeSlider(Type type, bool isRealVolume, bool listener) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Volume");
        auto* control = object->AddComponent<UISoundSlider>();
        control->volumeType = type;
        control->isRealVolume = isRealVolume;
        control->listenerOnSoundManager = listener;
        control->slider = object->AddComponent<Engine::Slider>();
        control->txtPercent = Engine::SceneObject::Create("Percent")->AddComponent<Engine::Text>();
        // The references above must be set before this frame, in which the control starts and
        // reads its level.
        Frames(1);
        return control;
    }
    static std::string Shown(UISoundSlider* control) { return control->txtPercent->text(); }
};

TEST_F(UISoundSliderTest, StartsAtTheLevelOfItsType) {
    MakeManager();
    SoundManager::SetMasterVolume(0.5f);
    SoundManager::SetSoundVolume(0.8f);
    SoundManager::SetMusicVolume(0.75f);
    struct Case {
        Type type;
        bool real;
        float level;
        const char* text;
    };
    // The capped value is the smaller of level and master: sound 0.8 under master 0.5 shows 50%,
    // and music 0.75 does too. With the raw level they show 80% and 75%.
    const Case cases[] = {{Type::SoundVolume, false, 0.5f, "50%"}, {Type::SoundVolume, true, 0.8f, "80%"},
                          {Type::MusicVolume, false, 0.5f, "50%"}, {Type::MusicVolume, true, 0.75f, "75%"},
                          {Type::MasterVolume, false, 0.5f, "50%"}, {Type::MasterVolume, true, 0.5f, "50%"}};
    for (const Case& c : cases) {
        UISoundSlider* control = MakeSlider(c.type, c.real, false);
        EXPECT_FLOAT_EQ(control->slider->value(), c.level) << static_cast<int>(c.type) << c.real;
        EXPECT_EQ(Shown(control), c.text) << static_cast<int>(c.type) << c.real;
    }
}

TEST_F(UISoundSliderTest, PercentTextRoundsUpInSinglePrecision) {
    MakeManager();
    UISoundSlider* control = MakeSlider(Type::SoundVolume, false, false);
    EXPECT_EQ(Shown(control), "100%");
    // 0.3f times 100 is slightly above 30 in single precision, so rounding up gives 31. 0.8f times
    // 100 comes to exactly 80 there, which is why other tests expect 80%. In double precision it
    // would land above 80 and show 81%.
    const std::pair<float, const char*> cases[] = {{0.3f, "31%"}, {0.5f, "50%"}, {0.0f, "0%"}, {0.25f, "25%"}};
    for (auto [value, text] : cases) {
        control->slider->SetValue(value);
        EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), value);
        EXPECT_EQ(Shown(control), text) << value;
    }
}

TEST_F(UISoundSliderTest, CappedSliderFollowsTheMasterWithoutLoweringTheRawLevel) {
    MakeManager();
    SoundManager::SetSoundVolume(0.8f);
    UISoundSlider* control = MakeSlider(Type::SoundVolume, false, true);

    SoundManager::SetMasterVolume(0.3f);
    // The smaller of 0.8 and 0.3. The slider moves because of the master, and that move must not
    // be stored as a new sound level, as the raw 0.8 below shows.
    EXPECT_FLOAT_EQ(control->slider->value(), 0.3f);
    EXPECT_EQ(Shown(control), "31%");
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.8f);

    SoundManager::SetMasterVolume(1.0f);
    // With the master back at 1 the cap no longer bites, and the untouched 0.8 shows again.
    EXPECT_FLOAT_EQ(control->slider->value(), 0.8f);
    EXPECT_EQ(Shown(control), "80%");
}

TEST_F(UISoundSliderTest, MovedAboveTheMasterItSpringsBackAndSavesNothing) {
    MakeManager();
    SoundManager::SetMasterVolume(0.5f);
    UISoundSlider* control = MakeSlider(Type::SoundVolume, false, true);

    control->slider->SetValue(0.9f);

    // The raw level takes the full 0.9, and only the display returns to the master's 0.5.
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.9f);
    EXPECT_FLOAT_EQ(control->slider->value(), 0.5f);
    EXPECT_EQ(Shown(control), "50%");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Qv_SoundVolume"));
}
