/*
 * These tests drive an animator by hand, mostly through Step, and check its state info, the pose
 * it writes and the clip events it sends. Clips and controllers come from the fixture, which owns
 * them. Its standard clip moves x from 0 to the clip's length, so the object's x position shows
 * the clip time in seconds. Handlers run during Step, and two tests rely on that to change or
 * destroy the animator in the middle of it. Expected times follow from elapsed time * speeds /
 * clip length.
 */
#include "Engine/Animation/Animator.h"

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationTest.h"
#include "Engine/Core/Debug.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

using Engine::AnimationEvent;
using Engine::AnimatorUpdateMode;

namespace {

// The fixture takes the plain name Animator for the test suite, so the component has to be written
// as Engine::Animator throughout.
class Animator : public AnimationTest {};

/// Switches its animator to "Idle", or destroys its own object, when a clip event says so.
class StateSwitcher : public Engine::Behaviour {
    ENGINE_TYPE(StateSwitcher, "Tests.StateSwitcher", Engine::Behaviour)
public:
    // Runs inside the animator's own Step, so the state changes while that step is still sending
    // events.
    void PlayIdle() { GetComponent<Engine::Animator>()->Play("Idle"); }
    // This destroys the handler's own component along with the animator that called it, so nothing
    // may touch either afterwards.
    void Kill() { Engine::DestroyImmediate(sceneObject()); }

    static void Reflect(Engine::Reflector<StateSwitcher>& r) {
        // Clip events find their handler by these names, so they must match the functionName
        // strings used in the tests.
        r.Method("PlayIdle", &StateSwitcher::PlayIdle).Method("Kill", &StateSwitcher::Kill);
    }
};

// The parameters keep their defaults, which is why a "Value" event made here is recorded as "Value
// 0".
AnimationEvent Event(float time, const std::string& functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = functionName;
    return event;
}

}  // namespace

TEST_F(Animator, NormalizedTimeAdvancesWithSpeedTimeScaleAndUpdateMode) {
    struct Case {
        float speed, stateSpeed, timeScale;
        AnimatorUpdateMode mode;
        float expected;  ///< after 30 frames of 1/60 s on a 2-second clip
    };
    // Thirty frames make 0.5 s, a quarter of the 2-second clip. Both speeds multiply that, so a
    // state speed of 3 gives 0.75. A time scale of 0.5 halves it in Normal mode, while
    // UnscaledTime still reaches 0.25 even when the scale is 0.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, AnimatorUpdateMode::Normal, 0.25f},
        {2.0f, 1.0f, 1.0f, AnimatorUpdateMode::Normal, 0.5f},
        {1.0f, 3.0f, 1.0f, AnimatorUpdateMode::Normal, 0.75f},
        {1.0f, 1.0f, 0.5f, AnimatorUpdateMode::Normal, 0.125f},
        {1.0f, 1.0f, 0.5f, AnimatorUpdateMode::UnscaledTime, 0.25f},
        {1.0f, 1.0f, 0.0f, AnimatorUpdateMode::UnscaledTime, 0.25f},
        {0.0f, 1.0f, 1.0f, AnimatorUpdateMode::Normal, 0.0f},
    };
    for (const Case& c : cases) {
        Engine::FrameLoop::Reset();
        Engine::AnimatorController* controller = MakeController({MakeClip("Walk", 2.0f, true)});
        controller->layers[0].states[0].speed = c.stateSpeed;
        Engine::Animator* animator = MakeAnimator(controller);
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        // The time scale is global, so each case sets its own and does not depend on the row
        // before.
        Engine::Time::timeScale = c.timeScale;
        Frames(30);
        const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(info.normalizedTime, c.expected, 1e-4f) << "speed " << c.speed << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(info.length, 2.0f);
        // IsName accepts the short name as well as the name with its layer in front.
        EXPECT_TRUE(info.IsName("Walk"));
        EXPECT_TRUE(info.IsName("Base Layer.Walk"));
        EXPECT_FALSE(info.IsName("Run"));
        // The clip's x runs from 0 to 2, so x is twice the normalized time.
        EXPECT_NEAR(X(animator), c.expected * 2.0f, 1e-3f);
        // Removes this case's animator, so that it is not updated along with the next one.
        Engine::SceneManager::DestroyAllScenes();
    }
}

TEST_F(Animator, NormalizedTimeGrowsPastOneWhileThePoseWrapsOrHolds) {
    Engine::Animator* looping = MakeAnimator(MakeController({MakeClip("Spin", 2.0f, true)}));
    Engine::Animator* once = MakeAnimator(MakeController({MakeClip("Pop", 2.0f, false)}));
    // Five steps make 2.5 s, or 1.25 lengths. The looping pose wraps to 0.5 s, giving x = 0.5,
    // while the other holds its end at x = 2. Neither normalized time is wrapped.
    for (int i = 0; i < 5; ++i) {
        looping->Step(0.5f);
        once->Step(0.5f);
    }
    EXPECT_NEAR(looping->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-5f);
    EXPECT_NEAR(X(looping), 0.5f, 1e-5f);
    EXPECT_TRUE(looping->GetCurrentAnimatorStateInfo(0).loop);
    EXPECT_NEAR(once->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-5f);
    EXPECT_NEAR(X(once), 2.0f, 1e-5f);
    EXPECT_FALSE(once->GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(Animator, PlayPicksStateLayerAndTimeAndStopPlaybackHolds) {
    Engine::AnimatorController* controller = MakeController({MakeClip("Idle", 1.0f, true), MakeClip("Walk", 2.0f, true)});
    Engine::AnimatorControllerLayer upper;
    upper.name = "Upper";
    // MakeController builds a single layer, so the second is put together here. State needs the
    // layer's name because the full path hash is made from it.
    upper.states.push_back(State("Upper", "Wave", MakeClip("Wave", 4.0f, false)));
    controller->layers.push_back(upper);
    Engine::Animator* animator = MakeAnimator(controller);
    const int walk = Engine::Animator::StringToHash("Walk");

    EXPECT_TRUE(animator->HasState(0, walk));
    EXPECT_FALSE(animator->HasState(1, walk));
    // Asking about a layer that does not exist gives false.
    EXPECT_FALSE(animator->HasState(7, walk));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->Play("Walk", 0, 0.5f);
    // Play takes effect at once, so the state info is right before any Step.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, walk);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Half a second of a 2-second clip adds 0.25, which takes the time from 0.5 to 0.75.
    animator->Step(0.5f);
    animator->Play(walk);  // already playing: goes on from where it is
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    // Giving a time restarts even the state that is already playing, unlike the call without one.
    animator->Play("Walk", 0, 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Layer -1 searches the layers for the state, and "Wave" is found on layer 1.
    animator->Play("Wave", -1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);

    animator->StopPlayback();
    animator->Step(1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
    // Play also ends the hold left by StopPlayback. With no time given the state goes on from
    // 0.25, and one second of the 4-second clip brings it to 0.5.
    animator->Play("Wave", 1);
    animator->Step(1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-5f);

    Engine::Debug::ScopedCapture log;
    animator->Play("Run");
    // "Wave" exists, but on layer 1, so asking for it on layer 0 fails. A failed Play warns and
    // leaves the current state as it was.
    animator->Play("Wave", 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Animator on 'Animated': no state 'Run' on layer -1"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // A layer out of range logs an error and returns an info whose length is 0.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(5).length, 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Animator.GetCurrentAnimatorStateInfo: layer 5 out of range on 'Animated'"));
}

TEST_F(Animator, EnablingStartsTheDefaultStateUnlessPlayedWhileDisabled) {
    Engine::Animator* animator = MakeAnimator(MakeController({MakeClip("Idle", 1.0f, true), MakeClip("Walk", 1.0f, true)}));
    animator->Play("Walk");
    animator->Step(0.5f);
    // Switching off and on again discards the state and its time, so the default state starts from
    // 0.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    animator->SetEnabled(false);
    // A Play made while disabled is kept and takes the place of the default state when the
    // animator is enabled.
    animator->Play("Walk", 0, 0.5f);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(Animator, CrossFadeBlendsThePoseAndEndsOnTheNewState) {
    Engine::AnimationClip* left = MakeClip("Left", 1.0f, true);
    Engine::AnimationClip* right = MakeClip("Right", 1.0f, true);
    // With constant curves of 0 and 10, x is ten times the weight of "Right", so the position
    // shows the blend directly.
    left->curves[0].curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    right->curves[0].curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 10.0f);
    Engine::Animator* animator = MakeAnimator(MakeController({left, right}));
    animator->Step(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorClipInfo(0).empty());

    animator->CrossFade("Right", 0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Half of the 0.5 fade has passed, so both weights are 0.5 and x is 5. Until the fade ends the
    // old state counts as the current one and the new one as the next.
    animator->Step(0.25f);
    EXPECT_NEAR(X(animator), 5.0f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Left"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Right"));
    // The incoming state plays during the fade too, starting from 0.
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    const auto current = animator->GetCurrentAnimatorClipInfo(0);
    const auto next = animator->GetNextAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(current[0].clip, left);
    EXPECT_NEAR(current[0].weight, 0.5f, 1e-5f);
    EXPECT_EQ(next[0].clip, right);
    EXPECT_NEAR(next[0].weight, 0.5f, 1e-5f);

    // 0.375 of 0.5 is a weight of 0.75, hence 7.5.
    animator->Step(0.125f);
    EXPECT_NEAR(X(animator), 7.5f, 1e-4f);
    // The fade completes here. The next state becomes the current one and keeps the 0.5 it has
    // already played instead of restarting.
    animator->Step(0.125f);
    EXPECT_NEAR(X(animator), 10.0f, 1e-4f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Right"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].weight, 1.0f);

    animator->CrossFade("Right", 0.5f);  // already showing it
    EXPECT_FALSE(animator->IsInTransition(0));
    // A fade of zero length switches at once and never counts as a transition.
    animator->CrossFade("Left", 0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Left"));
}

TEST_F(Animator, ClipEventsFireOnceWhenCrossedAndOnEveryLoop) {
    Engine::AnimationClip* loop = MakeClip("Loop", 1.0f, true);
    loop->events = {Event(0.0f, "Word"), Event(0.5f, "Hit")};
    loop->events[0].stringParameter = "start";
    Engine::Animator* animator = MakeAnimator(MakeController({loop}));
    // The first step includes its starting point, so the event at time 0 fires along with the
    // start of the clip.
    animator->Step(0.4f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Word start"}));
    // This step goes from 0.4 to 0.6 and crosses the event at 0.5. The following one, from 0.6 to
    // 0.7, must not fire it again.
    animator->Step(0.2f);
    animator->Step(0.1f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Word start", "Hit"}));
    receiver->calls.clear();
    animator->Step(1.0f);  // 0.7 -> 1.7: the wrap at 1 and the event at 1.5
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Word start", "Hit"}));

    Engine::AnimationClip* once = MakeClip("Once", 1.0f, false);
    once->events = {Event(1.0f, "Value")};
    once->events[0].floatParameter = 2.5f;
    // MakeAnimator points receiver at the new object, so the calls checked below come from this
    // animator alone.
    Engine::Animator* ending = MakeAnimator(MakeController({once}));
    ending->Step(0.9f);
    EXPECT_TRUE(receiver->calls.empty());
    // Going from 0.9 to 1.1 passes the event at the very end of the clip. The next step stays past
    // the end of a clip that does not loop, so the event is not repeated.
    ending->Step(0.2f);
    ending->Step(0.2f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Value 2.5"}));
}

TEST_F(Animator, RunTimeClipEventsBelongToOneAnimator) {
    Engine::AnimationClip* hide = MakeClip("Hide", 1.0f, false);
    hide->events = {Event(0.5f, "Value")};
    Engine::AnimatorController* shared = MakeController({hide});
    Engine::Animator* first = MakeAnimator(shared, "First");
    // Saved now, because the next MakeAnimator call overwrites receiver.
    ClipEventReceiver* firstReceiver = receiver;
    Engine::Animator* second = MakeAnimator(shared, "Second");
    ClipEventReceiver* secondReceiver = receiver;

    // The added event is stored with the animator and not in the shared clip. The clip's list
    // stays at one, and GetClipEvents joins the authored events with the animator's own.
    first->AddClipEvent(hide, Event(1.0f, "Hit"));
    EXPECT_EQ(hide->events.size(), 1u);
    EXPECT_EQ(first->GetClipEvents(hide).size(), 2u);
    EXPECT_EQ(second->GetClipEvents(hide).size(), 1u);
    // Two seconds on a 1-second clip leave room for repeats, yet each event fires once.
    for (int i = 0; i < 4; ++i) {
        first->Step(0.5f);
        second->Step(0.5f);
    }
    EXPECT_EQ(firstReceiver->calls, (std::vector<std::string>{"Value 0", "Hit"}));
    EXPECT_EQ(secondReceiver->calls, (std::vector<std::string>{"Value 0"}));

    EXPECT_FALSE(second->RemoveClipEvent(hide, Event(1.0f, "Hit")));
    // The result is the number of events removed. "Value" was authored in the clip, so nothing is
    // taken away.
    EXPECT_EQ(first->RemoveClipEvents(hide, "Value"), 0);  // authored events stay
    // The event is matched by its contents, since this is a newly built one. A second removal
    // finds nothing and returns false.
    EXPECT_TRUE(first->RemoveClipEvent(hide, Event(1.0f, "Hit")));
    EXPECT_FALSE(first->RemoveClipEvent(hide, Event(1.0f, "Hit")));
    firstReceiver->calls.clear();
    // Playing from 0 makes the events due again. One full step then crosses both times, and only
    // the authored event is left to fire.
    first->Play("Hide", 0, 0.0f);
    first->Step(1.0f);
    EXPECT_EQ(firstReceiver->calls, (std::vector<std::string>{"Value 0"}));
}

TEST_F(Animator, EventHandlersMayPlayAnotherStateOrDestroyTheObject) {
    // The fixture registers only its own receiver type, so this one is registered before it is
    // added to an object.
    Engine::TypeRegistry::Register<StateSwitcher>();
    Engine::AnimationClip* show = MakeClip("Show", 1.0f, false);
    show->events = {Event(1.0f, "PlayIdle")};
    Engine::Animator* animator = MakeAnimator(MakeController({show, MakeClip("Idle", 1.0f, true)}));
    animator->sceneObject()->AddComponent<StateSwitcher>();
    // The event at the end of the clip calls PlayIdle during the step, and the switch must survive
    // the rest of that step.
    animator->Step(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // The Ref turns empty when the animator is destroyed, which can be tested without touching the
    // raw pointer.
    Engine::Ref<Engine::Animator> alive(animator);
    animator->AddClipEvent(show, Event(0.5f, "Kill"));
    // This event is due at the same time as "Kill" and was added after it, with the authored
    // "PlayIdle" due later in the same step. Sending must stop once the object is gone.
    animator->AddClipEvent(show, Event(0.5f, "Hit"));
    animator->Play("Show", 0, 0.0f);
    animator->Step(1.0f);
    EXPECT_FALSE(alive);
}

TEST_F(Animator, PoseDrivesChildrenColoursGroupsAndActivity) {
    Engine::AnimationClip* clip = MakeClip("Fade", 1.0f, false);
    // Replaces the x curve from MakeClip. Paths start at the animator's object, with an empty one
    // meaning that object itself. "Missing" names no child, and the other curves must still be
    // applied.
    clip->curves = {
        {"Body", Engine::ClipProperty::PositionY, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f)},
        {"Body", Engine::ClipProperty::ScaleZ, Engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f)},
        {"Body", Engine::ClipProperty::RotationZ, Engine::AnimationCurve::Constant(0.0f, 1.0f, 90.0f)},
        {"Body", Engine::ClipProperty::ColorA, Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)},
        {"", Engine::ClipProperty::CanvasGroupAlpha, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)},
        {"Body/Flag", Engine::ClipProperty::Active, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)},
        {"Missing", Engine::ClipProperty::PositionX, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)},
    };
    // The test owns the sprites, because the clip refers to them only through Ref.
    std::unique_ptr<Engine::Sprite> sprites[2];
    for (auto& sprite : sprites) {
        sprite = std::make_unique<Engine::Sprite>();
        auto texture = std::make_unique<Engine::Texture2D>(2, 2);
        // Init is given the raw texture pointer before AdoptTexture takes ownership. After the
        // move, texture.get() would be null.
        ASSERT_TRUE(sprite->Init(texture.get(), Engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}, 100.0f, Engine::Vector4::zero()));
        sprite->AdoptTexture(std::move(texture));
    }
    // The sprite changes in steps: the first shows from 0 and the second from 0.5.
    clip->sprites = {{"Body", {{0.0f, Engine::Ref<Engine::Sprite>(sprites[0].get())}, {0.5f, Engine::Ref<Engine::Sprite>(sprites[1].get())}}}};
    // The children are created after the controller is set, so their paths have to resolve by the
    // first Step.
    Engine::Animator* animator = MakeAnimator(MakeController({clip}));
    auto* group = animator->sceneObject()->AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject* body = Engine::SceneObject::Create("Body");
    body->transform()->SetParent(animator->transform(), false);
    auto* sprite = body->AddComponent<Engine::SpriteRenderer>();
    Engine::SceneObject* flag = Engine::SceneObject::Create("Flag");
    flag->transform()->SetParent(body->transform(), false);

    // At 0.25 the linear curves give y = 0.25 * 4 = 1, colour alpha 1 - 0.25 = 0.75 and group
    // alpha 0.25. Components without a curve, such as scale x and red, keep their values.
    animator->Step(0.25f);
    EXPECT_NEAR(body->transform()->localPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(body->transform()->localScale().z, 3.0f, 1e-5f);
    EXPECT_NEAR(body->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-5f);
    EXPECT_EQ(sprite->color.r, 1.0f);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-5f);
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_EQ(sprite->sprite.Get(), sprites[0].get());
    // Now at 0.75: the activity curve, which left the flag off at 0.25, switches it on, and the
    // second sprite key has been passed.
    animator->Step(0.5f);
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_EQ(sprite->sprite.Get(), sprites[1].get());
}
