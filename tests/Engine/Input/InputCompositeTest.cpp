/*
 * Checks how composite bindings merge several controls into one value: 2DVector yields a Vector2
 * and 1DAxis a float. Most tests put a composite on a Value action, enable it, queue keys or stick
 * positions, and read the result after Frame(). The last one calls Create directly to see which
 * kinds, part names and parameters are accepted.
 */
#include "Engine/Input/InputComposite.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionTestFixture.h"

namespace {

using namespace Engine;

// Adds a builder for the keyboard vector that the first two tests share.
class InputComposite : public InputActionTestFixture {
protected:
    // Returns an enabled Value action driven by a composite of the given kind. The up direction is
    // listed twice, as "up" and "Up", so W and the up arrow feed the same part and part names are
    // shown to ignore case.
    Engine::InputAction& Vector(const std::string& kind) {
        Engine::InputActionMap& map = asset->AddActionMap("Test");
        Engine::InputAction& action = map.AddAction("act", InputActionType::Value);
        AddComposite(map, kind,
                     {{"up", "<Keyboard>/w"}, {"Up", "<Keyboard>/upArrow"}, {"down", "<Keyboard>/s"},
                      {"left", "<Keyboard>/a"}, {"right", "<Keyboard>/d"}});
        action.Enable();
        return action;
    }
};

TEST_F(InputComposite, DigitalVectorReadsExactlyOneForOneDirectionAndNormalisesDiagonals) {
    Engine::InputAction& action = Vector("2DVector");
    Key(KeyCode::D, true);
    Frame();
    EXPECT_EQ(action.ReadValue<Vector2>().x, 1.0f);
    EXPECT_EQ(action.ReadValue<Vector2>().y, 0.0f);
    // D is still held, so the raw vector is (1, 1) with length 1.41421356; dividing by that gives
    // 0.70710678 on each axis.
    Key(KeyCode::W, true);
    Frame();
    EXPECT_NEAR(action.ReadValue<Vector2>().x, 0.70710678f, 1e-6);
    EXPECT_NEAR(action.ReadValue<Vector2>().y, 0.70710678f, 1e-6);
    // All three changes are queued for one frame, so the value goes straight from the diagonal to
    // the left without passing through rest.
    Key(KeyCode::D, false);
    Key(KeyCode::W, false);
    Key(KeyCode::A, true);
    Frame();
    EXPECT_EQ(action.ReadValue<Vector2>().x, -1.0f);
}

TEST_F(InputComposite, RepeatedPartNameGivesThePartEachControl) {
    Engine::InputAction& action = Vector("2DVector");
    Recorder rec;
    rec.Attach(action);
    for (KeyCode key : {KeyCode::W, KeyCode::UpArrow}) {
        Key(key, true);
        Frame();
        EXPECT_EQ(action.ReadValue<Vector2>().y, 1.0f) << KeyCodeName(key);
        Key(key, false);
        Frame();
        EXPECT_EQ(action.phase(), InputActionPhase::Waiting);
    }
    // Two keys, each giving Started, Performed and Canceled, make six calls.
    EXPECT_EQ(rec.calls.size(), 6u);
}

TEST_F(InputComposite, AnalogModeKeepsThePartsValues) {
    Gamepad& pad = AddPad();
    Engine::InputActionMap& map = asset->AddActionMap("Test");
    Engine::InputAction& action = map.AddAction("act", InputActionType::Value);
    // One action carries both composites: the left stick in mode 2, which passes partial values
    // through, and the right stick in the default mode, which reads its parts as pressed or not.
    AddComposite(map, "2DVector(mode=2)",
                 {{"up", "<Gamepad>/leftStick/up"}, {"down", "<Gamepad>/leftStick/down"},
                  {"left", "<Gamepad>/leftStick/left"}, {"right", "<Gamepad>/leftStick/right"}});
    AddComposite(map, "2DVector",
                 {{"up", "<Gamepad>/rightStick/up"}, {"down", "<Gamepad>/rightStick/down"},
                  {"left", "<Gamepad>/rightStick/left"}, {"right", "<Gamepad>/rightStick/right"}});
    action.Enable();
    pad.QueueValue("leftStick", Vector2(0.3f, -0.2f));
    Frame();
    EXPECT_NEAR(action.ReadValue<Vector2>().x, 0.3f, 1e-6);
    EXPECT_NEAR(action.ReadValue<Vector2>().y, -0.2f, 1e-6);
    // The digital composite does not hear a push below the press point.
    pad.QueueValue("leftStick", Vector2(0, 0));
    // The left stick goes back to zero in the same frame, so a value other than zero could come
    // only from the digital composite.
    pad.QueueValue("rightStick", Vector2(0.3f, 0));
    Frame();
    EXPECT_EQ(action.ReadValue<Vector2>(), Vector2(0, 0));
}

TEST_F(InputComposite, AxisReadsPositiveMinusNegativeWithPartNamesInAnyCase) {
    Engine::InputActionMap& map = asset->AddActionMap("Test");
    Engine::InputAction& action = map.AddAction("act", InputActionType::Value);
    AddComposite(map, "1DAxis", {{"Negative", "<Keyboard>/e"}, {"positive", "<Keyboard>/q"}});
    action.Enable();
    struct Case {
        bool q, e;
        float expected;
    };
    // Both keys are set in every row, so no row inherits a key from the one before. With both held
    // the result is 1 - 1 = 0.
    for (Case c : {Case{true, false, 1}, Case{false, true, -1}, Case{true, true, 0}, Case{false, false, 0}}) {
        Key(KeyCode::Q, c.q);
        Key(KeyCode::E, c.e);
        Frame();
        EXPECT_EQ(action.ReadValue<float>(), c.expected) << c.q << c.e;
    }
}

TEST_F(InputComposite, UnknownKindsAndPartsAreRefused) {
    std::string error;
    // A refused kind gives a result that tests false, and the error text names the kind so the
    // faulty binding can be found.
    EXPECT_FALSE(Engine::InputComposite::Create({"3DVector", {}}, error));
    EXPECT_NE(error.find("3DVector"), std::string::npos);
    auto axis = Engine::InputComposite::Create({"1DAxis", {}}, error);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->PartIndex("POSITIVE"), 1);
    // An unknown part gives -1, while known names are found in upper or lower case.
    EXPECT_EQ(axis->PartIndex("up"), -1);
    // The kind is known here, so it is the mode value that gets refused.
    EXPECT_FALSE(Engine::InputComposite::Create({"2DVector", {{"mode", "5"}}}, error));
}

}  // namespace
