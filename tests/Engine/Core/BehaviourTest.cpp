/*
 * Pins down the order of lifecycle hooks and what happens when objects are disabled, destroyed or
 * throw while frames run. Recorder components append names such as "A.Awake" to a shared static
 * list, and actions stored under the same names run code from inside a hook. The lifecycle table
 * compares the whole list after each script; the other tests look at references, logged
 * exceptions, hook masks, routines and delayed destruction. The recorder's list and actions
 * outlive a script, so they have to be cleared between table cases.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/HookRecorder.h"

using Engine::SceneObject;

namespace {

// The fixture takes the name of the engine's base class, so component types here derive from the
// fully qualified one.
class Behaviour : public RecorderTest {
protected:
    // The active state is set before the caller can add a component, so a recorder put on an
    // inactive object gets no Awake yet.
    static SceneObject* Make(const std::string& name, SceneObject* parent = nullptr, bool active = true) {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(active);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    static HookRecorder* Record(SceneObject* object) { return object->AddComponent<HookRecorder>(); }
    // The bar splits the list, so a case can show which calls came before a step and which came
    // after.
    static void Mark() { HookRecorder::calls.push_back("|"); }
};

class Thrower : public Engine::Behaviour {
    ENGINE_TYPE(Thrower, "Tests.Thrower", Engine::Behaviour)
public:
    bool destroySelfFirst = false;

private:
    void Update() override {
        // The throw below reads no member, so it does not depend on this object after its
        // destruction.
        if (destroySelfFirst) Engine::DestroyImmediate(this);
        throw std::runtime_error("boom");
    }
};

// Overrides in private and inherited without overriding: both must be seen.
class PrivateUpdate : public Engine::Behaviour {
    ENGINE_TYPE(PrivateUpdate, "Tests.PrivateUpdate", Engine::Behaviour)
    void Update() override {}
};
class InheritsUpdate : public PrivateUpdate {
    ENGINE_TYPE(InheritsUpdate, "Tests.InheritsUpdate", PrivateUpdate)
};

// The expected list is the complete log in order, so an extra call fails a case just as a missing
// one does.
struct LifecycleCase {
    const char* name;
    std::function<void()> script;
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(Behaviour, LifecycleFollowsActivationAndDestruction) {
    using Engine::Destroy;
    using Engine::DestroyImmediate;
    const std::vector<LifecycleCase> cases = {
        {"AddToActiveObject",
         [] {
             Record(Make("A"));
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}},
        {"AddWhileInactive",
         [] {
             SceneObject* a = Make("A", nullptr, false);
             Record(a);
             Frame();
             Mark();
             // Activation delivers the Awake held back when the recorder was added; the frame run
             // before the bar logs nothing.
             a->SetActive(true);
             Frame();
         },
         {"|", "A.Awake", "A.OnEnable", "A.Start", "A.Update"}},
        {"ActivateParent",
         [] {
             SceneObject* p = Make("P", nullptr, false);
             Record(Make("C", p));
             // Activating the parent wakes the child at once. It is switched off again before a
             // frame runs, so Start and Update never come.
             p->SetActive(true);
             p->SetActive(false);
             Frame();
         },
         {"C.Awake", "C.OnEnable", "C.OnDisable"}},
        {"DeactivateInAwake",
         [] {
             // Deactivating inside Awake suppresses the OnEnable that would follow. The later
             // activation brings OnEnable but no second Awake.
             HookRecorder::actions["A.Awake"] = [](HookRecorder& r) { r.sceneObject()->SetActive(false); };
             SceneObject* a = Make("A");
             Record(a);
             Frame();
             Mark();
             a->SetActive(true);
             Frame();
         },
         {"A.Awake", "|", "A.OnEnable", "A.Start", "A.Update"}},
        {"DisabledBeforeStartStartsWhenEnabled",
         [] {
             HookRecorder* r = Record(Make("A"));
             // Disabling before the first frame holds Start back, and it comes in the first frame
             // after the recorder is enabled again.
             r->SetEnabled(false);
             Frame();
             r->SetEnabled(true);
             Frame();
         },
         {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update"}},
        {"DestroyInStart",
         [] {
             // The queued destruction is carried out in the same frame, and the object gets no
             // Update between its Start and its OnDisable.
             HookRecorder::actions["A.Start"] = [](HookRecorder& r) { Destroy(r.sceneObject()); };
             Record(Make("A"));
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnDestroy"}},
        {"DestroyParent",
         [] {
             SceneObject* p = Make("P");
             Record(p);
             Record(Make("C", p));
             Frame();
             Mark();
             // OnDisable reaches the whole hierarchy before the first OnDestroy, with the parent
             // ahead of the child in both passes.
             DestroyImmediate(p);
         },
         {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start", "P.Update", "C.Update", "|",
          "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"DestroyImmediateOfItselfInUpdate",
         [] {
             // Removing a behaviour in the middle of the update walk must not make the walk skip
             // the next one: B still updates in this frame.
             HookRecorder::actions["A.Update"] = [](HookRecorder& r) { DestroyImmediate(&r); };
             Record(Make("A"));
             Record(Make("B"));
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "A.OnDisable",
          "A.OnDestroy", "B.Update", "B.Update"}},
        {"DestroyImmediateOfParentInChildsUpdate",
         [] {
             HookRecorder::actions["C.Update"] = [](HookRecorder& r) {
                 // The child takes its parent and itself away while its own Update is running, and
                 // the walk must still reach B.
                 DestroyImmediate(r.transform()->parent()->sceneObject());
             };
             SceneObject* p = Make("P");
             Record(p);
             Record(Make("C", p));
             Record(Make("B"));
             Frame();
         },
         {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "B.Awake", "B.OnEnable", "P.Start", "C.Start", "B.Start",
          "P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy", "B.Update"}},
        {"NeverAwokenGetsNoOnDestroy",
         [] {
             SceneObject* a = Make("A", nullptr, false);
             Record(a);
             // Without an Awake there is nothing to undo, so the list stays empty.
             DestroyImmediate(a);
         },
         {}},
        {"ObjectMadeInUpdateStartsNextFrame",
         [] {
             HookRecorder::actions["A.Update"] = [](HookRecorder&) {
                 // Removing the action first keeps the second frame from making another B. B wakes
                 // as soon as it is added but starts in the next frame, ahead of A's Update,
                 // because starts run before updates.
                 HookRecorder::actions.erase("A.Update");
                 Record(Make("B"));
             };
             Record(Make("A"));
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update"}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        EXPECT_EQ(HookRecorder::calls, c.expected);
        Engine::SceneManager::DestroyAllScenes();
        Engine::Scheduler::Reset();
        // The recorder is cleared last because tearing down the scenes can itself run hooks that
        // add to the list.
        HookRecorder::Reset();
    }
}

TEST_F(Behaviour, RefOutlivesItsObject) {
    SceneObject* a = Make("A");
    Engine::Ref<HookRecorder> recorder = Record(a);
    bool aliveInOnDestroy = false;
    // The reference must still count as alive inside OnDestroy and turn false only afterwards.
    HookRecorder::actions["A.OnDestroy"] = [&](HookRecorder&) { aliveInOnDestroy = static_cast<bool>(recorder); };

    Engine::Destroy(a);
    // The repeated request must not run OnDestroy twice, which the count at the end checks.
    Engine::Destroy(a);
    EXPECT_TRUE(recorder) << "Destroy waits for the end of the frame";
    Engine::Scheduler::FlushDestroys();

    EXPECT_TRUE(aliveInOnDestroy);
    EXPECT_FALSE(recorder);
    // A reference to a destroyed object tests false yet is not empty, so it can be told apart from
    // one that was never set.
    EXPECT_FALSE(recorder.IsEmpty());
    EXPECT_THROW(recorder->enabled(), Engine::NullReferenceException);
    EXPECT_EQ(std::count(HookRecorder::calls.begin(), HookRecorder::calls.end(), "A.OnDestroy"), 1);
}

TEST_F(Behaviour, ThrowingHookIsLoggedAndTheWalkGoesOn) {
    Engine::Debug::ScopedCapture log;
    Thrower* thrower = Make("T")->AddComponent<Thrower>();
    Thrower* selfDestroyer = Make("S")->AddComponent<Thrower>();
    selfDestroyer->destroySelfFirst = true;
    Record(Make("B"));
    Frame();

    // B was made after both throwers, so its Update coming last shows that neither exception ended
    // the walk.
    EXPECT_EQ(HookRecorder::calls.back(), "B.Update");
    std::vector<Engine::Debug::LogRecord> exceptions;
    for (const auto& record : log.records())
        if (record.type == Engine::LogType::Exception) exceptions.push_back(record);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0].text, "Exception: boom");
    EXPECT_TRUE(exceptions[0].context == Engine::Ref<Engine::Object>(thrower));
    EXPECT_TRUE(exceptions[1].context.IsEmpty()) << "a behaviour that destroyed itself is no context";
}

TEST_F(Behaviour, HookMaskListsOverriddenHooksWhateverTheirAccess) {
    using namespace Engine::HookBit;
    // The base class declares the hooks but overrides none, so its mask is empty.
    EXPECT_EQ(Engine::Behaviour::StaticType().hookMask, 0u);
    EXPECT_EQ(PrivateUpdate::StaticType().hookMask, Update);
    EXPECT_EQ(InheritsUpdate::StaticType().hookMask, Update);
    EXPECT_EQ(HookRecorder::StaticType().hookMask, Awake | OnEnable | Start | Update | OnDisable | OnDestroy);
}

namespace {
// Never finishes by itself, so a handle that stops running was stopped by the engine.
Engine::Routine Forever() {
    for (;;) co_await Engine::NextFrame();
}
}  // namespace

TEST_F(Behaviour, RoutinesStopOnDeactivationAndDestructionButNotOnDisable) {
    HookRecorder* r = Record(Make("A"));
    Engine::RoutineHandle first = r->StartRoutine(Forever());
    r->SetEnabled(false);
    EXPECT_TRUE(Engine::Routines::IsRunning(first)) << "disabling alone keeps routines";
    r->SetEnabled(true);
    r->sceneObject()->SetActive(false);
    EXPECT_FALSE(Engine::Routines::IsRunning(first));

    Engine::Debug::ScopedCapture log;
    // On an inactive object the start is refused with a false handle and a logged error, not an
    // exception.
    EXPECT_FALSE(r->StartRoutine(Forever()));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "game object 'A' is inactive"));

    r->sceneObject()->SetActive(true);
    Engine::RoutineHandle second = r->StartRoutine(Forever());
    // Only the component is destroyed here, and its routine stops although the object remains.
    Engine::DestroyImmediate(r);
    EXPECT_FALSE(Engine::Routines::IsRunning(second));
}

TEST_F(Behaviour, DelayedDestroyWaitsForGameTime) {
    HookRecorder* r = Record(Make("A"));
    Engine::Ref<HookRecorder> ref = r;
    Engine::Destroy(r->sceneObject(), 1.0f);
    // No game time has passed yet, so this flush must leave the object alone.
    Engine::Scheduler::FlushDestroys();
    EXPECT_TRUE(ref);
    const double saved = Engine::Time::timeAsDouble;
    // Exactly the delay is added, so destruction is due once the time is reached, not only after
    // it is passed. The clock is static and is put back below so that later tests see it
    // unchanged.
    Engine::Time::timeAsDouble += 1.0;
    Engine::Scheduler::FlushDestroys();
    Engine::Time::timeAsDouble = saved;
    EXPECT_FALSE(ref);
}

TEST_F(Behaviour, TransformCannotBeDestroyedAlone) {
    Engine::Debug::ScopedCapture log;
    SceneObject* a = Make("A");
    Engine::DestroyImmediate(a->transform());
    Engine::Destroy(a->transform());
    Engine::Scheduler::FlushDestroys();
    // The immediate and the queued request are each refused with one error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Transform of 'A'"));
    EXPECT_NE(a->transform(), nullptr);
}
