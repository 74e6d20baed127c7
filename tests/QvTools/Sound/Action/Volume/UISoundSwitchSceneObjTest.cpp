/*
 * Checks a volume switch that shows its state by activating one of two scene objects. The fixture
 * makes a manager with one clip, then builds the switch on an inactive object and wakes it. Tests
 * drive the switch by a call, a click or a level change, and compare the level, the stored on/off
 * flag and the visible object, which need not agree with one another.
 */
#include "QvTools/Sound/Action/Volume/UISoundSwitchSceneObj.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::UISoundSwitchSceneObj;
using Type = QvTool::UISoundSwitchSceneObj::VolumeType;

class UISoundSwitchSceneObjTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        manager = MakeManager({Clip("click", 30)});
    }

    UISoundSwitchSceneObj* MakeSwitch(Type type) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Switch");
        // The object stays inactive while the fields are set, so the switch wakes with its type,
        // default level and both objects in place; tests read its look right after this returns.
        object->SetActive(false);
        auto* control = object->AddComponent<UISoundSwitchSceneObj>();
        control->volumeType = type;
        control->defaultVolume = 0.6f;
        control->onClickPlay = "click";
        control->goOn = Engine::SceneObject::Create("On");
        control->goOff = Engine::SceneObject::Create("Off");
        object->SetActive(true);
        return control;
    }
    // Both helpers look at both objects, so a switch showing both or neither passes neither check.
    static bool ShowsOn(UISoundSwitchSceneObj* c) { return c->goOn->activeSelf() && !c->goOff->activeSelf(); }
    static bool ShowsOff(UISoundSwitchSceneObj* c) { return !c->goOn->activeSelf() && c->goOff->activeSelf(); }

    SoundManager* manager = nullptr;
};

TEST_F(UISoundSwitchSceneObjTest, StoredOffFlagSwitchesOnToTheDefaultAndPlays) {
    Engine::PlayerPrefs::SetInt("Qv_Sound_Volume_Switch", 0);
    SoundManager::SetSoundVolume(0.0f);
    UISoundSwitchSceneObj* control = MakeSwitch(Type::SoundVolume);
    EXPECT_TRUE(ShowsOff(control));

    control->OnSwitch();
    // The level was 0 before, so the 0.6 comes from defaultVolume.
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.6f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Qv_Sound_Volume_Switch", -1), 1);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_SoundVolume", -1.0f), 0.6f);
    ASSERT_EQ(manager->existingAudios.size(), 1u);
    EXPECT_EQ(manager->existingAudios[0]->AudioClipName(), "click");
    // No frame has run since the switch, yet the click sound already has the new level of 0.6, not
    // the old 0.
    EXPECT_NEAR(manager->existingAudios[0]->AudioVolume(), 0.6f, 1e-6f);
    EXPECT_TRUE(ShowsOn(control));

    control->OnSwitch();
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.0f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Qv_Sound_Volume_Switch", -1), 0);
    // The one player is still the click from switching on; switching off adds none.
    EXPECT_EQ(manager->existingAudios.size(), 1u);
    EXPECT_TRUE(ShowsOff(control));
}

TEST_F(UISoundSwitchSceneObjTest, AnyButtonSwitches) {
    UISoundSwitchSceneObj* control = MakeSwitch(Type::MusicVolume);
    EXPECT_TRUE(ShowsOn(control));
    Engine::PointerEventData pointer(nullptr);
    pointer.button = Engine::PointerEventData::InputButton::Right;

    control->OnPointerClick(pointer);

    EXPECT_FLOAT_EQ(SoundManager::RealMusicVolume(), 0.0f);
    EXPECT_TRUE(ShowsOff(control));
}

TEST_F(UISoundSwitchSceneObjTest, LookFollowsTheLevelNotTheFlag) {
    UISoundSwitchSceneObj* control = MakeSwitch(Type::MusicVolume);
    control->listenerOnSoundManager = true;
    Frames(1);

    SoundManager::SetMasterVolume(0.0f);
    EXPECT_TRUE(ShowsOff(control));
    // The fallback of 1 makes a flag that was not stored count as on too.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Qv_Music_Volume_Switch", 1), 1);

    // The flag still says on, so the switch turns the level off: it stays off, and nothing plays.
    control->OnSwitch();
    EXPECT_TRUE(ShowsOff(control));
    EXPECT_TRUE(manager->existingAudios.empty());
}
