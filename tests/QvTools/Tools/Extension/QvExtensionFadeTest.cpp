/*
 * Drives the alpha fades and the scroll-view centring helpers frame by frame and checks the values
 * they reach on the way. The tests start an effect, advance the fixture's clock with Frames, then
 * read the target back, mostly in quarter-second frames so that halfway and end values are exact.
 * A table of fade forms lets the same timing checks run on sprite renderers, canvas groups and
 * graphics. Other tests cover targets destroyed before or during an effect and a later effect
 * taking over from a running one.
 */
#include "QvTools/Tools/Extension/QvExtensionFade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Adds nothing to the base class, so the graphic overloads are tested without any behaviour of a
// particular widget.
class PlainGraphic : public Engine::Graphic {
    ENGINE_TYPE(PlainGraphic, "Tests.PlainGraphic", Engine::Graphic)
};

Engine::SpriteRenderer* MakeRenderer() { return SceneObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>(); }

// One fade form started on a fresh target: `start` fades its alpha from 1 to `to` over `time`
// seconds with `done`; `alpha` reads it back.
struct FadeForm {
    const char* name;
    // Hides the differing argument orders: the sprite overload takes the alpha before the time,
    // the other two the time before the alpha.
    std::function<void(float to, float time, std::function<void()> done)> start;
    std::function<float()> alpha;
};

// The three forms, each on its own new target (made when the form is asked for).
std::vector<FadeForm> Forms() {
    auto* renderer = MakeRenderer();
    auto* group = SceneObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
    auto* graphic = SceneObject::Create("Graphic")->AddComponent<PlainGraphic>();
    // The lambdas copy these Refs, since the locals are gone once the function has returned its
    // table.
    const Ref<Engine::SpriteRenderer> r = renderer;
    const Ref<Engine::CanvasGroup> g = group;
    const Ref<Engine::Graphic> p = graphic;
    return {
        {"sprite renderer",
         [r](float to, float time, std::function<void()> done) { QvExtension::FadeTo(r, to, time, false, false, done); },
         [r] { return r->color.a; }},
        {"canvas group",
         [g](float to, float time, std::function<void()> done) { QvExtension::FadeTo(g, time, to, done, false, true); },
         [g] { return g->alpha; }},
        {"graphic", [p](float to, float time, std::function<void()> done) { QvExtension::FadeTo(p, time, to, done); },
         [p] { return p->color().a; }},
    };
}

}  // namespace

class QvExtensionFade : public QvToolsTest {};

TEST_F(QvExtensionFade, ZeroTimeSetsTheAlphaAndCallsBackBeforeReturning) {
    for (const FadeForm& form : Forms()) {
        int done = 0;
        // With zero time there is no frame to wait for: the end value and the callback both come
        // inside the call.
        form.start(0, 0, [&] { ++done; });
        EXPECT_EQ(form.alpha(), 0) << form.name;
        EXPECT_EQ(done, 1) << form.name;
    }
}

TEST_F(QvExtensionFade, FadeReportsTheStartHalfwayAndExactlyTheEndWithOneDoneCall) {
    for (const FadeForm& form : Forms()) {
        int done = 0;
        // From 1 to 0 over one second: two frames of 0.25 s give 0.5, the third gives no callback
        // yet, and the fourth ends the fade. The end is compared exactly, so the last step must
        // set the target value and not a rounded neighbour.
        form.start(0, 1, [&] { ++done; });
        EXPECT_EQ(form.alpha(), 1) << form.name;
        Frames(2, 0.25);
        EXPECT_FLOAT_EQ(form.alpha(), 0.5f) << form.name;
        Frames(1, 0.25);
        EXPECT_EQ(done, 0) << form.name;
        Frames(1, 0.25);
        EXPECT_EQ(form.alpha(), 0) << form.name;
        EXPECT_EQ(done, 1) << form.name;
        // Extra frames after the end show that the callback is not repeated.
        Frames(2, 0.25);
        EXPECT_EQ(done, 1) << form.name;
    }
}

TEST_F(QvExtensionFade, SpriteAlphaKeepsTheColourAndIsNotClamped) {
    Engine::SpriteRenderer* renderer = MakeRenderer();
    renderer->color = {0.2f, 0.4f, 0.6f, 1.0f};
    // A value above 1 is stored as given and the three colour channels stay untouched.
    QvExtension::SetAlpha(renderer, 1.5f);
    EXPECT_EQ(renderer->color, Engine::Color(0.2f, 0.4f, 0.6f, 1.5f));

    PlainGraphic* graphic = SceneObject::Create("Graphic")->AddComponent<PlainGraphic>();
    graphic->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    QvExtension::SetAlpha(graphic, 0.01f);
    EXPECT_EQ(graphic->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.01f));
}

TEST_F(QvExtensionFade, SpriteFadeActivatesItsObjectFirst) {
    Engine::SpriteRenderer* renderer = MakeRenderer();
    renderer->sceneObject()->SetActive(false);
    // The object is inactive at the call and must be active when it returns, before any frame has
    // run. A null callback is accepted.
    QvExtension::FadeTo(renderer, 0, 1, true, true, nullptr);
    EXPECT_TRUE(renderer->sceneObject()->activeSelf());
}

TEST_F(QvExtensionFade, DestroyedTargetsGetNoCallback) {
    // Mid-fade: the count ends with its renderer.
    Engine::SpriteRenderer* renderer = MakeRenderer();
    int done = 0;
    QvExtension::FadeTo(renderer, 0, 1, true, false, [&] { ++done; });
    Frames(2, 0.25);
    // Destroyed at half a second. The frames that follow run well past the fade's planned end, so
    // a callback that was still pending would show up.
    Engine::DestroyImmediate(renderer->sceneObject());
    Frames(4, 0.25);
    EXPECT_EQ(done, 0);

    // At the call, for every form and a zero time as well.
    const Ref<Engine::SpriteRenderer> deadRenderer = MakeRenderer();
    const Ref<Engine::CanvasGroup> deadGroup = SceneObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
    const Ref<Engine::Graphic> deadGraphic = SceneObject::Create("Graphic")->AddComponent<PlainGraphic>();
    // Destroys just the component and not its object, so the check has to be on the component
    // itself.
    Engine::DestroyImmediate(deadRenderer.Get());
    Engine::DestroyImmediate(deadGroup.Get());
    Engine::DestroyImmediate(deadGraphic.Get());
    // Zero time matters here because a live target would be called back inside the call: the check
    // for a dead target has to come before that shortcut.
    for (float time : {0.0f, 1.0f}) {
        QvExtension::FadeTo(deadRenderer, 0, time, true, true, [&] { ++done; });
        QvExtension::FadeTo(deadRenderer, 0, time, 0.5f, true, true, [&] { ++done; });
        QvExtension::FadeTo(deadGroup, time, 0, [&] { ++done; }, false, true);
        QvExtension::FadeTo(deadGraphic, time, 0, [&] { ++done; });
        // An empty Ref is treated like a destroyed target.
        QvExtension::FadeTo(Ref<Engine::SpriteRenderer>(), 0, time, true, true, [&] { ++done; });
    }
    QvExtension::SetAlpha(deadRenderer, 0);
    QvExtension::SetAlpha(deadGraphic, 0);
    // Two seconds, longer than the longest case of 0.5 s delay plus 1 s fade.
    Frames(8, 0.25);
    EXPECT_EQ(done, 0);
}

TEST_F(QvExtensionFade, DelayedSpriteFadeStartsFromTheAlphaAtTheDelaysEnd) {
    Engine::SpriteRenderer* renderer = MakeRenderer();
    renderer->sceneObject()->SetActive(false);
    int done = 0;
    QvExtension::FadeTo(renderer, 0, 1, 0.5f, false, true, [&] { ++done; });
    EXPECT_FALSE(renderer->sceneObject()->activeSelf()) << "switched on only after the delay";
    // Changed during the delay. Half a second later the fade starts from 0.8, so its midpoint is
    // 0.4; a start value taken at the call would have given 0.5.
    renderer->color.a = 0.8f;
    Frames(2, 0.25);
    EXPECT_TRUE(renderer->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(renderer->color.a, 0.8f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.4f);
    Frames(2, 0.25);
    EXPECT_EQ(renderer->color.a, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(QvExtensionFade, DelayedSpriteFadeSkipsARendererDestroyedDuringTheDelay) {
    Engine::SpriteRenderer* renderer = MakeRenderer();
    int done = 0;
    // Zero fade time with a delay still waits for the delay, so there is a moment in which the
    // renderer can die. The target must be checked again once the wait is over.
    QvExtension::FadeTo(renderer, 0, 0, 0.5f, true, true, [&] { ++done; });
    Engine::DestroyImmediate(renderer->sceneObject());
    Frames(4, 0.25);
    EXPECT_EQ(done, 0);
}

TEST_F(QvExtensionFade, OverridingCanvasGroupFadeSilencesTheFirst) {
    auto* group = SceneObject::Create("Group")->AddComponent<Engine::CanvasGroup>();
    std::string calls;
    // Reaches 0.5 after two frames, where the second fade takes over. That one runs from 0.5 to 1,
    // so its own midpoint is 0.75, and the first callback is dropped instead of being called early
    // or late.
    QvExtension::FadeTo(group, 1, 0, [&] { calls += "first "; }, false, true);
    Frames(2, 0.25);
    // From 0.5 to 1 over one second, on the same counter.
    QvExtension::FadeTo(group, 1, 1, [&] { calls += "second"; }, true, true);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    Frames(4, 0.25);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(calls, "second");
}

namespace {

// A vertical-only, unrestricted view at (0, 1, 0) whose content holds the items.
struct ScrollScene {
    Engine::ScrollRect* view = nullptr;
    Engine::RectTransform* content = nullptr;

    ScrollScene() {
        SceneObject* viewObj = SceneObject::Create("View");
        // Done before transform() is used below, so that parenting and placing act on the new
        // RectTransform.
        viewObj->ReplaceTransform<Engine::RectTransform>();
        view = viewObj->AddComponent<Engine::ScrollRect>();
        view->horizontal = false;
        view->movementType = Engine::ScrollRect::MovementType::Unrestricted;
        viewObj->transform()->SetPosition({0, 1, 0});
        SceneObject* contentObj = SceneObject::Create("Content");
        content = contentObj->ReplaceTransform<Engine::RectTransform>();
        content->SetParent(viewObj->transform(), false);
        view->content = content;
    }

    Engine::Transform* AddItem(const Vector3& world) {
        SceneObject* item = SceneObject::Create("Item");
        item->ReplaceTransform<Engine::RectTransform>();
        item->transform()->SetParent(content, false);
        // Set after parenting, so the item ends at this world position wherever the content
        // stands.
        item->transform()->SetPosition(world);
        return item->transform();
    }
};

// Compares with a small tolerance because world positions pass through the parent chain and pick
// up rounding; the text tells which check failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST_F(QvExtensionFade, SetToCenterBringsTheTargetToTheViewOnItsScrollingAxes) {
    ScrollScene s;
    Engine::Transform* target = s.AddItem({3, 5, 2});
    const Vector3 start = s.content->position();

    // The way from the target (3, 5, 2) to the view (0, 1, 0) is (-3, -4, -2). Horizontal
    // scrolling is off, so x is dropped and the content moves by (0, -4, -2), carrying the target
    // with it.
    QvExtension::SetToCenter(s.view, target);
    ExpectNear(s.content->position() - start, {0, -4, -2}, "content moved");
    ExpectNear(target->position(), {3, 1, 0}, "target on the view's y and z, its own x");

    s.view->horizontal = true;
    // With both axes on, the remaining x offset of -3 is made up as well.
    QvExtension::SetToCenter(s.view, target);
    ExpectNear(target->position(), {0, 1, 0}, "both axes scroll");
}

TEST_F(QvExtensionFade, CenterToDefaultItemCentresTheFirstChildOnly) {
    ScrollScene s;
    const Vector3 start = s.content->position();
    // Neither a view without items nor an empty Ref may move anything or fail.
    QvExtension::CenterToDefaultItem(s.view);
    QvExtension::CenterToDefaultItem(Ref<Engine::ScrollRect>());
    EXPECT_EQ(s.content->position(), start) << "no children: nothing moves";

    Engine::Transform* first = s.AddItem({0, 7, 0});
    // A second child on the other side of the view: averaging the items or taking the last would
    // give a different result.
    s.AddItem({0, -3, 0});
    QvExtension::CenterToDefaultItem(s.view);
    ExpectNear(first->position(), {0, 1, 0}, "first child");
}

TEST_F(QvExtensionFade, MoveToCenterSpreadsTheMoveOverTimeAndCallsUpdateOnEachReport) {
    ScrollScene s;
    Engine::Transform* target = s.AddItem({0, 5, 0});
    const Vector3 start = s.content->position();
    int updates = 0;
    // The content has to travel -4 in y, so it stands at -2 after half a second.
    QvExtension::MoveToCenter(s.view, target, 1, true, [&] { ++updates; });
    EXPECT_EQ(updates, 1) << "the first report comes inside the call";
    Frames(2, 0.25);
    ExpectNear(s.content->position() - start, {0, -2, 0}, "halfway");
    // The destination was fixed at the call.
    target->SetPosition(target->position() + Vector3(0, 10, 0));
    // Still ends at -4 although the target was shifted by 10 in between.
    Frames(2, 0.25);
    ExpectNear(s.content->position() - start, {0, -4, 0}, "end");
    Frames(2, 0.25);
    // One report inside the call and one for each of the four frames up to the end; the two extra
    // frames add none.
    EXPECT_EQ(updates, 5);
}

TEST_F(QvExtensionFade, MoveToCenterWithZeroTimeJumpsWithoutUpdate) {
    ScrollScene s;
    Engine::Transform* target = s.AddItem({0, 5, 0});
    int updates = 0;
    // Unlike a timed move, a jump makes no report at all, so callers cannot count on update being
    // called once.
    QvExtension::MoveToCenter(s.view, target, 0, true, [&] { ++updates; });
    ExpectNear(target->position(), {0, 1, 0}, "centred at once");
    EXPECT_EQ(updates, 0);
}

TEST_F(QvExtensionFade, LaterMoveToCenterTakesOverTheRunningOne) {
    ScrollScene s;
    Engine::Transform* far = s.AddItem({0, 9, 0});
    Engine::Transform* near = s.AddItem({0, -3, 0});
    int first = 0, second = 0;
    QvExtension::MoveToCenter(s.view, far, 1, true, [&] { ++first; });
    Frames(1, 0.25);
    // Starts while the content is already on its way, so the new destination must be worked out
    // from where near stands now.
    QvExtension::MoveToCenter(s.view, near, 1, true, [&] { ++second; });
    Frames(8, 0.25);
    // One report inside the call and one from the single frame before the takeover. A higher count
    // would mean that both moves were still pulling at the content.
    EXPECT_EQ(first, 2);
    ExpectNear(near->position(), {0, 1, 0}, "the latest target wins");
}
