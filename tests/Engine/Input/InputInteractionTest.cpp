/*
 * Drives button actions through the Tap and Press interactions and compares the phases a Recorder
 * collects with those expected. A test builds its action with an interaction text, attaches the
 * recorder, queues key or mouse changes and runs frames, since the action reacts when a frame
 * applies the input. The last test works on the factory alone: it parses an interaction text and
 * expects creation to fail with a message.
 */
#include "Engine/Input/InputInteraction.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionTestFixture.h"
#include "Engine/Input/Keyboard.h"

namespace {

using namespace Engine;
using Phase = InputActionPhase;

class InputInteraction : public InputActionTestFixture {};

TEST_F(InputInteraction, TapStartsAtThePressAndPerformsOnAQuickRelease) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/enter"}, "Tap");
    Recorder rec;
    rec.Attach(action);
    Key(KeyCode::Return, true);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started}));
    EXPECT_TRUE(action.WasInPhaseThisFrame(Phase::Started));
    Frame();
    // A further frame with the key held neither performs nor cancels the tap; the action stays
    // started until the release decides it.
    EXPECT_EQ(action.phase(), Phase::Started);
    Key(KeyCode::Return, false);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Performed}));
    EXPECT_EQ(action.phase(), Phase::Waiting);
}

TEST_F(InputInteraction, TapHeldTooLongCancelsAndWaitsForTheRelease) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/enter"}, "Tap(duration=0.1)");
    Recorder rec;
    rec.Attach(action);
    Key(KeyCode::Return, true);
    // Ten frames hold the key past the 0.1 second limit, so the cancel comes while the key is
    // still down.
    Frames(10);
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Canceled}));
    Key(KeyCode::Return, false);
    Frame();
    // The late release adds no third call, since the tap had already ended.
    EXPECT_EQ(rec.calls.size(), 2u);
}

TEST_F(InputInteraction, PressBehavioursPerformOnPressReleaseOrBoth) {
    struct Case {
        const char* interaction;
        std::vector<Phase> onPress;
        std::vector<Phase> onRelease;
    };
    // Plain Press performs at the press and cancels at the release. Behavior 1 starts at the press
    // and performs at the release, and behavior 2 performs at both without a second Started.
    const Case cases[] = {
        {"Press", {Phase::Started, Phase::Performed}, {Phase::Canceled}},
        {"Press(behavior=1)", {Phase::Started}, {Phase::Performed}},
        {"Press(behavior=2)", {Phase::Started, Phase::Performed}, {Phase::Performed}},
    };
    for (const Case& c : cases) {
        // A new asset for each case keeps the action of the case before from listening to the same
        // button.
        asset = std::make_unique<InputActionAsset>("TestAsset");
        Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Mouse>/rightButton"}, c.interaction);
        Recorder rec;
        rec.Attach(action);
        Input::QueueMouseButton(1, true);
        Frame();
        EXPECT_EQ(rec.phases(), c.onPress) << c.interaction;
        // Cleared so that the next comparison sees the calls of the release alone.
        rec.Clear();
        Input::QueueMouseButton(1, false);
        Frame();
        EXPECT_EQ(rec.phases(), c.onRelease) << c.interaction;
        EXPECT_EQ(action.phase(), Phase::Waiting) << c.interaction;
        // Calls made at the release carry the value after it, zero, even when the phase is
        // Performed.
        for (const Call& call : rec.calls) EXPECT_EQ(call.value.magnitude(), 0.0f) << c.interaction;
    }
}

TEST_F(InputInteraction, BindingThatStartedDrivesTheActionUntilItEnds) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/a", "<Keyboard>/b"}, "Press(behavior=1)");
    Recorder rec;
    rec.Attach(action);
    Key(KeyCode::A, true);
    Frame();
    Key(KeyCode::B, true);
    Frame();
    // A started the action, so B going down and up in the meantime causes no call.
    Key(KeyCode::B, false);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started}));
    Key(KeyCode::A, false);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Performed}));
    EXPECT_EQ(rec.calls.back().control, Keyboard::current()->TryGetChildControl("a"));

    // Held on past the driver's end, the other binding's release is not heard either.
    rec.Clear();
    Key(KeyCode::A, true);
    Frame();
    Key(KeyCode::B, true);
    Frame();
    // A's release performs and ends the action while B is still down, so the list already holds
    // both phases before B is let go.
    Key(KeyCode::A, false);
    Frame();
    Key(KeyCode::B, false);
    Frame();
    EXPECT_EQ(rec.phases(), (std::vector<Phase>{Phase::Started, Phase::Performed}));
}

TEST_F(InputInteraction, UnknownNamesAndParametersAreRefused) {
    std::string error;
    // In order: an unknown name, an unknown parameter, a behavior out of range and a duration that
    // is no number. All four are well-formed text, so parsing succeeds and the refusal has to come
    // from Create.
    for (const char* text : {"Hold", "Tap(speed=1)", "Press(behavior=3)", "Tap(duration=fast)"}) {
        auto entry = InputNameAndParameters::Parse(text, error);
        ASSERT_TRUE(entry) << text;
        // Emptied so that the message checked below can come from Create alone.
        error.clear();
        EXPECT_FALSE(Engine::InputInteraction::Create(*entry, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
