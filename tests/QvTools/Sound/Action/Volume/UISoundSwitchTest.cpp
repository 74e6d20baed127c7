/*
 * Checks a volume switch that mutes its level, remembers the old one in the player prefs and
 * brings it back on the next switch. Its looks arrive as on and off events, which the fixture
 * collects in one list, so a test can check how often and in what order the look was reported as
 * well as the final level. Waking the switch already reports a look, so the listeners are attached
 * while its object is inactive.
 */
#include "QvTools/Sound/Action/Volume/UISoundSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::UISoundSwitch;
using Type = QvTool::UISoundSwitch::VolumeType;

class UISoundSwitchTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        MakeManager();
    }

    /// A switch whose looks are recorded in `shown` ("on" / "off").
    UISoundSwitch* MakeSwitch(Type type) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Mute");
        object->SetActive(false);
        auto* control = object->AddComponent<UISoundSwitch>();
        control->volumeType = type;
        control->eventSwitchOn.AddListener([this] { shown.push_back("on"); });
        control->eventSwitchOff.AddListener([this] { shown.push_back("off"); });
        object->SetActive(true);
        return control;
    }

    std::vector<std::string> shown;
};

TEST_F(UISoundSwitchTest, MutingStoresTheLevelAndTheNextSwitchRestoresIt) {
    SoundManager::SetMusicVolume(0.7f);
    UISoundSwitch* control = MakeSwitch(Type::MusicVolume);

    control->OnSwitch();
    EXPECT_FLOAT_EQ(SoundManager::RealMusicVolume(), 0.0f);
    // Two keys that differ by one underscore: Qv_Music_Volume keeps the 0.7 to restore, while
    // Qv_MusicVolume holds the current level, now 0.
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_Music_Volume", -1.0f), 0.7f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_MusicVolume", -1.0f), 0.0f);

    control->OnSwitch();
    EXPECT_FLOAT_EQ(SoundManager::RealMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_MusicVolume", -1.0f), 0.7f);
    // The first "on" comes from waking the switch, the other two from the two OnSwitch calls.
    EXPECT_EQ(shown, (std::vector<std::string>{"on", "off", "on"}));
}

TEST_F(UISoundSwitchTest, RestoringWithNothingStoredUsesTheDefaultOfItsType) {
    const std::pair<Type, float> cases[] = {{Type::MusicVolume, 0.5f}, {Type::SoundVolume, 1.0f}, {Type::MasterVolume, 1.0f}};
    for (auto [type, restored] : cases) {
        // Every round starts with master 1 and sound and music 0, so a level restored in an
        // earlier round can't carry over. The master is zeroed just for its own case.
        SoundManager::SetMasterVolume(1.0f);
        SoundManager::SetSoundVolume(0.0f);
        SoundManager::SetMusicVolume(0.0f);
        if (type == Type::MasterVolume) SoundManager::SetMasterVolume(0.0f);

        // One call is enough: the tested level is already 0, so the switch turns on.
        MakeSwitch(type)->OnSwitch();

        const float level = type == Type::MusicVolume   ? SoundManager::RealMusicVolume()
                            : type == Type::SoundVolume ? SoundManager::RealSoundVolume()
                                                        : SoundManager::masterVolume();
        EXPECT_FLOAT_EQ(level, restored) << static_cast<int>(type);
    }
}

TEST_F(UISoundSwitchTest, UnderAMasterOfZeroASoundSwitchShowsOffAndRestoresTheRawLevel) {
    SoundManager::SetSoundVolume(0.6f);
    SoundManager::SetMasterVolume(0.0f);
    // The raw level is 0.6, but the master caps it to 0, so the switch counts as off and the next
    // call restores instead of muting: raw 0.6 becomes the stored 0.4. The capped level is still
    // 0, hence a second "off".
    Engine::PlayerPrefs::SetFloat("Qv_Sound_Volume", 0.4f);
    UISoundSwitch* control = MakeSwitch(Type::SoundVolume);

    control->OnSwitch();

    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.4f);
    EXPECT_EQ(shown, (std::vector<std::string>{"off", "off"}));
}

TEST_F(UISoundSwitchTest, OnlyALeftClickOrASubmitSwitches) {
    UISoundSwitch* control = MakeSwitch(Type::SoundVolume);
    Engine::PointerEventData pointer(nullptr);
    using Button = Engine::PointerEventData::InputButton;

    for (Button button : {Button::Right, Button::Middle}) {
        pointer.button = button;
        control->OnPointerClick(pointer);
    }
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 1.0f);
    pointer.button = Button::Left;
    control->OnPointerClick(pointer);
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.0f);
    // Submitting switches again and brings back the level that the left click took to 0.
    control->OnSubmit(pointer);
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 1.0f);
}

TEST_F(UISoundSwitchTest, FollowsTheLevelEventOnceStarted) {
    UISoundSwitch* control = MakeSwitch(Type::MusicVolume);
    control->listenerOnSoundManager = true;
    // The switch needs a frame to start before it hears level events; without it the changes below
    // could pass unseen.
    Frames(1);

    SoundManager::SetMusicVolume(0.0f);
    SoundManager::SetMusicVolume(0.3f);

    EXPECT_EQ(shown, (std::vector<std::string>{"on", "off", "on"}));
}
