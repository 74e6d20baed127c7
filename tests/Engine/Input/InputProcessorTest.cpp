/*
 * Checks the StickDeadzone processor on its own and inside a binding, then the refusal of bad
 * processor texts. The processor keeps a vector's direction and maps its length from the range
 * between min and max onto 0 to 1. In the binding test a stick value passes through it before the
 * action sees it, so a small push leaves the action at rest.
 */
#include "Engine/Input/InputProcessor.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionTestFixture.h"

namespace {

using namespace Engine;

class InputProcessor : public InputActionTestFixture {};

TEST_F(InputProcessor, StickDeadzoneRescalesTheLengthBetweenItsBounds) {
    std::string error;
    auto processor = Engine::InputProcessor::Create({"StickDeadzone", {}}, error);
    ASSERT_TRUE(processor);
    struct Case {
        Vector2 in;
        Vector2 out;
    };
    // With the default bounds 0.125 and 0.925, a length of 0.1 falls below the minimum and gives
    // zero, while 0.525 gives (0.525 - 0.125) / 0.8 = 0.5.
    const Case cases[] = {
        {{0.1f, 0}, {0, 0}},
        {{0, 0.525f}, {0, 0.5f}},
        {{-0.6f, 0.8f}, {-0.6f, 0.8f}},  // length 1, beyond the upper bound
        {{0.3f, 0.4f}, {0.3f * 0.46875f / 0.5f, 0.4f * 0.46875f / 0.5f}},  // (0.5 - 0.125) / 0.8
    };
    for (const Case& c : cases) {
        Vector2 out = processor->Process(InputValue(c.in)).AsVector2();
        EXPECT_NEAR(out.x, c.out.x, 1e-5) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(out.y, c.out.y, 1e-5) << c.in.x << "," << c.in.y;
    }
    auto custom = Engine::InputProcessor::Create({"StickDeadzone", {{"min", "0.2"}, {"max", "0.6"}}}, error);
    ASSERT_TRUE(custom);
    // The given bounds replace the defaults: (0.4 - 0.2) / (0.6 - 0.2) = 0.5.
    EXPECT_NEAR(custom->Process(InputValue(Vector2(0.4f, 0))).AsVector2().x, 0.5f, 1e-5);
}

TEST_F(InputProcessor, GamepadStickThroughTheDeadzoneLeavesTheActionAtRest) {
    Gamepad& pad = AddPad();
    Engine::InputActionMap& map = asset->AddActionMap("Test");
    Engine::InputAction& action = map.AddAction("act", InputActionType::Value);
    InputBinding binding;
    binding.path = "<Gamepad>/leftStick";
    binding.processors = "StickDeadzone";
    binding.action = "act";
    map.AddBinding(binding);
    action.Enable();
    Recorder rec;
    rec.Attach(action);
    // The length is about 0.112, below the minimum of 0.125, so the action reads zero and makes no
    // call.
    pad.QueueValue("leftStick", Vector2(0.1f, 0.05f));
    Frame();
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(action.ReadValue<Vector2>(), Vector2(0, 0));
    pad.QueueValue("leftStick", Vector2(0, 1));
    Frame();
    EXPECT_EQ(action.phase(), InputActionPhase::Performed);
    EXPECT_NEAR(action.ReadValue<Vector2>().y, 1.0f, 1e-6);
}

TEST_F(InputProcessor, UnknownNamesAndParametersAreRefused) {
    std::string error;
    EXPECT_FALSE(Engine::InputProcessor::CreateList("Invert", error));
    EXPECT_NE(error.find("Invert"), std::string::npos);
    EXPECT_FALSE(Engine::InputProcessor::CreateList("StickDeadzone(radius=1)", error));
    EXPECT_FALSE(Engine::InputProcessor::CreateList("StickDeadzone(min=", error));
    // Blank text is valid and yields an empty list, which differs from the empty result of a
    // refusal; hence the two checks.
    auto empty = Engine::InputProcessor::CreateList("  ", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
