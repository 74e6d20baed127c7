/*
 * Drives the scheduler's phases by hand and observes which behaviours they reach. One test
 * compares the notes left by an enabled and a disabled listener; the other watches the size of the
 * update list. Pending starts are run before the phases in both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"

namespace {

class Scheduler : public EngineTest {};

// The empty Update matters: overriding it is what earns a place in the update list.
class Listener : public Engine::Behaviour {
    ENGINE_TYPE(Listener, "Tests.Listener", Engine::Behaviour)
    void Update() override {}
    void LateUpdate() override { Note("late"); }
    void FixedUpdate() override { Note("fixed"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Note(const char* what) { notes.push_back(name() + "." + what); }

public:
    // Static, so it outlives a test and has to be cleared before use.
    static inline std::vector<std::string> notes;
};

class LateOnly : public Engine::Behaviour {
    ENGINE_TYPE(LateOnly, "Tests.LateOnly", Engine::Behaviour)
    void LateUpdate() override {}
};

}  // namespace

TEST_F(Scheduler, NoticesAndWalksReachEnabledBehavioursOnly) {
    Listener::notes.clear();
    Engine::SceneObject::Create("A")->AddComponent<Listener>();
    // Disabled before any phase runs, so B must leave no note at all.
    Engine::SceneObject::Create("B")->AddComponent<Listener>()->SetEnabled(false);
    Engine::Scheduler::RunPendingStarts();
    Engine::Scheduler::RunFixedUpdate();
    Engine::Scheduler::RunLateUpdate();
    Engine::Scheduler::BroadcastApplicationFocus(false);
    Engine::Scheduler::BroadcastApplicationPause(true);
    Engine::Scheduler::BroadcastApplicationQuit();
    EXPECT_EQ(Listener::notes, (std::vector<std::string>{"A.fixed", "A.late", "A.blur", "A.pause", "A.quit"}));
}

TEST_F(Scheduler, ListsHoldOnlyOverridersAndStayCompactUnderToggling) {
    // Taken as a baseline, so the checks do not assume an empty list.
    const std::size_t before = Engine::Scheduler::updateListSize();
    Engine::SceneObject::Create("Late")->AddComponent<LateOnly>();
    auto* listener = Engine::SceneObject::Create("A")->AddComponent<Listener>();
    Engine::Scheduler::RunPendingStarts();
    EXPECT_EQ(Engine::Scheduler::updateListSize(), before + 1) << "LateOnly has no Update";

    for (int i = 0; i < 1000; ++i) {
        listener->SetEnabled(false);
        listener->SetEnabled(true);
        Engine::Scheduler::RunUpdate();
    }
    // If each toggle left a stale entry behind, 1000 rounds would add about 1000; the margin of 40
    // tolerates a few awaiting cleanup.
    EXPECT_LT(Engine::Scheduler::updateListSize(), before + 40);
}
