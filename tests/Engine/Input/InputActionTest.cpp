/*
 * Pins down the life cycle of single actions: which callbacks a Button, Value or PassThrough
 * action makes, in which order, and what its per-frame queries answer. The usual path is
 * MakeAction, which returns an enabled action, then Recorder::Attach, then queued input followed
 * by Frame(), which delivers the callbacks. Later tests cover enabling while a control is held,
 * removing callbacks, and callbacks that disable or destroy the objects that called them.
 */
#include "Engine/Input/InputAction.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionTestFixture.h"
#include "Engine/Input/Keyboard.h"

namespace {

using namespace Engine;
using Phase = InputActionPhase;

// Takes the name of the engine class within this namespace, so the action type itself needs its
// Engine:: prefix below.
class InputAction : public InputActionTestFixture {};

TEST_F(InputAction, ButtonStartsAndPerformsOnThePressFrameAndCancelsOnRelease) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/space"});
    Recorder rec;
    rec.Attach(action);
    EXPECT_EQ(action.phase(), Phase::Waiting);

    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Performed}));
    EXPECT_EQ(action.phase(), Phase::Performed);
    // Started and Performed both happen within this frame and phase() keeps just the later one, so
    // the earlier one can be seen only through WasInPhaseThisFrame.
    EXPECT_TRUE(action.WasInPhaseThisFrame(Phase::Started));
    EXPECT_TRUE(action.WasPressedThisFrame());
    EXPECT_TRUE(action.WasPerformedThisFrame());
    EXPECT_TRUE(action.IsPressed());
    EXPECT_EQ(action.activeControl(), Keyboard::current()->TryGetChildControl("space"));

    // A held key makes no further callbacks, and the answers about "this frame" fall back to false
    // although the phase has not been released.
    rec.Clear();
    Frame();
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(action.WasInPhaseThisFrame(Phase::Started));
    EXPECT_FALSE(action.WasPerformedThisFrame());

    Key(KeyCode::Space, false);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Canceled}));
    EXPECT_EQ(action.phase(), Phase::Waiting);
    EXPECT_TRUE(action.WasReleasedThisFrame());
    EXPECT_FALSE(action.IsPressed());
}

// The action counts as pressed while at least one bound control is down. A down gives Started and
// Performed, B down adds nothing, A up adds nothing because B still holds the action, and B up
// gives Canceled.
TEST_F(InputAction, SecondHeldControlDoesNotPressAgainNorReleaseEarly) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/a", "<Keyboard>/b"});
    Recorder rec;
    rec.Attach(action);
    Key(KeyCode::A, true);
    Frame();
    Key(KeyCode::B, true);
    Frame();
    Key(KeyCode::A, false);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Performed}));
    Key(KeyCode::B, false);
    Frame();
    EXPECT_EQ(rec.phases().back(), Phase::Canceled);
}

TEST_F(InputAction, ValueStartsOnLeavingRestPerformsOnEachChangeAndCancelsAtRest) {
    Gamepad& pad = AddPad();
    Engine::InputAction& action = MakeAction(InputActionType::Value, {"<Gamepad>/leftStick"});
    Recorder rec;
    rec.Attach(action);

    pad.QueueValue("leftStick", Vector2(0.3f, 0));
    Frame();
    pad.QueueValue("leftStick", Vector2(0.6f, 0));
    Frame();
    Frame();  // no change, no callback
    pad.QueueValue("leftStick", Vector2(0, 0));
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Performed, Phase::Performed, Phase::Canceled}));
    // Index 2 is the second Performed: 0.3 produced calls 0 (Started) and 1 (Performed), and 0.6
    // produced call 2.
    EXPECT_NEAR(rec.calls[2].value.AsVector2().x, 0.6f, 1e-6);
    EXPECT_EQ(action.ReadValue<Vector2>(), Vector2(0, 0));
}

TEST_F(InputAction, HeldControlCountsAtEnablingOnlyWithTheInitialStateCheck) {
    // The key goes down before the actions exist, so at enabling it is already held and no change
    // of state will follow to announce it.
    Key(KeyCode::Space, true);
    Frame();
    Engine::InputActionMap& map = asset->AddActionMap("Test");
    // Two actions on the same key that differ only in initialStateCheck, so a difference in their
    // phases can come from nothing else.
    for (auto [name, check] : {std::pair{"checked", true}, std::pair{"unchecked", false}}) {
        Engine::InputAction& action = map.AddAction(name, InputActionType::Button);
        action.initialStateCheck = check;
        InputBinding binding;
        binding.path = "<Keyboard>/space";
        binding.action = name;
        map.AddBinding(binding);
    }
    map.Enable();
    Frame();
    EXPECT_EQ(map.FindAction("checked")->phase(), Phase::Performed);
    EXPECT_EQ(map.FindAction("unchecked")->phase(), Phase::Waiting);

    // The unchecked action hears the key once it changes.
    Key(KeyCode::Space, false);
    Frame();
    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(map.FindAction("unchecked")->phase(), Phase::Performed);
}

TEST_F(InputAction, PassThroughPerformsOnEveryChangeWithoutStarting) {
    Engine::InputAction& action = MakeAction(InputActionType::PassThrough, {"<Mouse>/rightButton"});
    Recorder rec;
    rec.Attach(action);
    Input::QueueMouseButton(1, true);
    Frame();
    // A frame with the button held and unchanged must add no call, which leaves exactly one for
    // the press and one for the release.
    Frame();
    Input::QueueMouseButton(1, false);
    Frame();
    // An assertion that ends the test, because the lines below index the first two calls.
    ASSERT_EQ(rec.phases(), (std::vector<Phase>{Phase::Performed, Phase::Performed}));
    EXPECT_EQ(rec.calls[0].value.AsFloat(), 1.0f);
    EXPECT_EQ(rec.calls[1].value.AsFloat(), 0.0f);
    EXPECT_EQ(action.phase(), Phase::Waiting);
}

TEST_F(InputAction, RemovedCallbackIsNotCalled) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/space"});
    int calls = 0;
    // The token returned by Add identifies this one callback; Remove answers true when it found
    // it.
    EventToken token = action.performed.Add([&](const InputActionCallbackContext&) { ++calls; });
    EXPECT_TRUE(action.performed.Remove(token));
    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(InputAction, DisablingInProgressCancelsAndStopsReacting) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/space"});
    Recorder rec;
    rec.Attach(action);
    Key(KeyCode::Space, true);
    Frame();
    action.Disable();
    // Disable reports Canceled during the call itself, with no Frame() in between.
    EXPECT_EQ(rec.phases().back(), Phase::Canceled);
    EXPECT_EQ(action.phase(), Phase::Disabled);
    action.Disable();
    // Empties the record after the second Disable, so the final check concerns only the key
    // release on a disabled action.
    rec.Clear();
    Key(KeyCode::Space, false);
    Frame();
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(InputAction, CallbackMayDisableItsMapOrDestroyTheAsset) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/space"});
    Engine::InputAction& other = asset->FindActionMap("Test")->AddAction("other", InputActionType::Button);
    InputBinding binding;
    binding.path = "<Keyboard>/space";
    binding.action = "other";
    asset->FindActionMap("Test")->AddBinding(binding);
    other.Enable();
    action.Enable();
    int performed = 0;
    // Runs between Started and Performed of the same press. Disabling the asset here must hold
    // back the Performed that would otherwise follow, and must also switch off the second action
    // bound to the same key.
    action.started.Add([&](const InputActionCallbackContext&) { asset->Disable(); });
    action.performed.Add([&](const InputActionCallbackContext&) { ++performed; });
    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(performed, 0);
    EXPECT_FALSE(other.enabled());

    asset->Enable();
    // Without this the first listener would disable the asset again on the next press, and the
    // second would count it.
    action.started.Clear();
    action.performed.Clear();
    // Destroys the asset while one of its own actions is still making a callback. From then on the
    // references action and other dangle, so nothing below may use them.
    action.performed.Add([&](const InputActionCallbackContext&) { asset.reset(); });
    // Space is still down from the first half and has to come up before it can count as a new
    // press.
    Key(KeyCode::Space, false);
    Frame();
    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(asset, nullptr);
    // One more frame has to run without reaching for the destroyed actions.
    Frame();
}

}  // namespace
