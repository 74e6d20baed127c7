#pragma once
// Fixture of the fade-action tests: a host whose machine starts in "Idle" and holds a state "Fade"
// for the action under test, entered on demand, with helpers to step the clock and read progress.

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmTransition.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/FsmTest.h"

class FadeTest : public FsmTest {
protected:
    /// Frames of a quarter second, so that fade times of whole seconds end on a frame.
    static constexpr double kStep = 0.25;

    /// A host on the inactive object `name` with the states "Idle" (the start), "Fade" and "Done";
    /// Start(host) activates it.
    static QvFsm* Host(const std::string& name = "Host") {
        return InactiveHost(name, {"Idle", "Fade", "Done"});
    }

    /// Activates the host, switches it to `state` and steps until `action` has entered; the clock
    /// then stands at the enter time.
    template <class A>
    static void Enter(QvFsm* host, const A& action, const char* state = "Fade") {
        host->sceneObject()->SetActive(true);
        Frames(1, kStep);
        host->SetState(state);
        for (int i = 0; i < 5 && !action.Entered; ++i) Frames(1, kStep);
    }
    /// Switches back to "Idle" and steps until `action` has left.
    template <class A>
    static void Leave(QvFsm* host, const A& action) {
        host->SetState("Idle");
        for (int i = 0; i < 5 && action.Entered; ++i) Frames(1, kStep);
    }
    /// Game time now.
    static float Now() { return static_cast<float>(Engine::Time::time); }
};
