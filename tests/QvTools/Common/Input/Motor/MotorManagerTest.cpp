/*
 * Plays rumbles through the motor manager on a virtual gamepad and checks the speeds that arrive
 * and the end action that follows. The fixture listens to onFrequencyChange and stores what the
 * pad reads at that moment, while a callback tied to owner counts the ends. A rumble makes its
 * first tick inside the call that begins it and then one per frame of 1/60 s, so lengths in
 * seconds turn into frame counts.
 */
#include <utility>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputModeTest.h"
#include "QvTools/Common/Input/Motor/MotorManager.h"

using QvTool::InputDeviceManager;
using QvTool::InputMode;
using QvTool::MotorManager;
using Speeds = std::vector<std::pair<float, float>>;

// A virtual pad that records each speed pair the manager sends, read back from the pad itself.
class MotorManagerTest : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        pad = &AddGamepad();
        // Has to come before AddCallback: outside gamepad mode the callback would run at once and
        // ends would start at 1.
        InputDeviceManager::SetCurInputMode(InputMode::GamePad);
        motor = MotorManager::instance();
        Frames(1);  // its Start follows the mode from here on
        token = MotorManager::onFrequencyChange.Add([this](float, float) {
            sent.emplace_back(pad->lowFrequencyMotorSpeed(), pad->highFrequencyMotorSpeed());
        });
        owner = Engine::SceneObject::Create("Owner");
        motor->AddCallback(owner, [this] { ++ends; });
    }
    void TearDown() override {
        // onFrequencyChange is static and the listener holds this, so it must go before the
        // fixture does.
        MotorManager::onFrequencyChange.Remove(token);
        InputModeTest::TearDown();
    }

    bool Silent() const { return pad->motorOutput() == Engine::Vector2(0.0f, 0.0f); }

    Engine::Gamepad* pad = nullptr;
    MotorManager* motor = nullptr;
    Engine::SceneObject* owner = nullptr;
    Engine::EventToken token = 0;
    Speeds sent;
    int ends = 0;
};

TEST_F(MotorManagerTest, ARampSendsItsSpeedsByTickAndEndsSilentWithTheEndAction) {
    motor->Begin(0.2f, 0.3f, 0.2f, 0.3f, 1.0f, false, true);
    ASSERT_EQ(sent.size(), 1u);  // the first tick is inside Begin
    // 30 frames are 0.5 s of the 1 s ramp: with the tick in Begin that makes 31 entries, and
    // halfway between 0.2 and 0.3 lies 0.25.
    Frames(30);
    ASSERT_EQ(sent.size(), 31u);
    EXPECT_NEAR(sent[30].first, 0.25f, 1e-4f);
    EXPECT_NEAR(sent[30].second, 0.25f, 1e-4f);
    EXPECT_FALSE(Silent());
    EXPECT_EQ(ends, 0);
    Frames(31);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Silent());
}

TEST_F(MotorManagerTest, APulsedRumbleAlternatesFromOn) {
    motor->BeginStaticMotor(0.4f, 0.8f, 1.0f, true, true);
    Frames(3);
    EXPECT_EQ(sent, (Speeds{{0.4f, 0.8f}, {0.0f, 0.0f}, {0.4f, 0.8f}, {0.0f, 0.0f}}));
}

TEST_F(MotorManagerTest, LeavingGamepadModeSilencesTheRestButTheEndActionStillRuns) {
    motor->BeginStaticMotor(0.5f, 0.5f, 0.5f, false, true);
    Frames(5);
    InputDeviceManager::SetCurInputMode(InputMode::KeyboardMouse);
    EXPECT_TRUE(Silent());
    const std::size_t before = sent.size();
    // With the 5 frames before, this makes 0.75 s, past the rumble's 0.5 s, so the end action
    // comes due although no speed is sent.
    Frames(40);
    EXPECT_EQ(sent.size(), before);
    EXPECT_TRUE(Silent());
    EXPECT_EQ(ends, 1);
}

TEST_F(MotorManagerTest, ASecondRumbleReplacesTheFirstAndEndsOnce) {
    motor->BeginStaticMotor(0.5f, 0.5f, 0.5f, false, true);
    Frames(10);
    motor->BeginStaticMotor(0.1f, 0.2f, 0.5f, false, true);
    // Frame 35 lies past the first rumble's 30 frames, but the second has run only 25 of its own
    // 30; the next 10 end it.
    Frames(25);
    EXPECT_EQ(ends, 0);  // the first would have ended here
    EXPECT_EQ(sent.back(), (std::pair{0.1f, 0.2f}));
    Frames(10);
    EXPECT_EQ(ends, 1);
    Frames(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(MotorManagerTest, ARumbleOfNoTimeEndsInsideBeginWithoutSpeeds) {
    motor->Begin(0.2f, 0.3f, 0.2f, 0.3f, 0.0f, false, true);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Silent());
}

TEST_F(MotorManagerTest, OutsideGamepadModeTheEndActionRunsAtOnceAndNoSpeedIsSent) {
    InputDeviceManager::SetCurInputMode(InputMode::KeyboardMouse);
    int runs = 0;
    motor->AddCallback(owner, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    motor->SetFrequency(0.5f, 0.5f);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Silent());
}
