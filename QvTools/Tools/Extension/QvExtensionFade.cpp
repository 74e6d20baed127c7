/*
 * Animates alpha values and scroll positions through time counters. Each fade reads its start
 * value once, then hands a callback to DoQvTimeCount, which reports elapsed and total seconds; the
 * callback turns these into a value and runs the done function at the end. Callbacks capture Refs
 * and look the target up again on each report, since it can be destroyed between ticks. Durations
 * of zero or less never reach a counter and are applied at once. Centring uses one offset
 * calculation for both the immediate and the animated move.
 */
#include "QvTools/Tools/Extension/QvExtensionFade.h"

#include <utility>

#include "Engine/Core/Mathf.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool::QvExtension {
namespace {

// Divides by the total, so callers must have handled a time of zero or less. Fading from 1 to 0
// with 0.5 of 2 seconds elapsed gives 0.25 of the way, so 0.75.
float FadeValue(float from, float to, float cur, float sum) { return Engine::Mathf::Lerp(from, to, cur / sum); }

// Calls `done` on the last report of a count.
void DoneAtEnd(float cur, float sum, const std::function<void()>& done) {
    if (cur >= sum && done) done();
}

// How far the content must move for `target` to land on the view's goal point.
Engine::Vector3 CenterOffset(const Engine::ScrollRect& scroll, const Engine::Transform& target) {
    // On an axis that does not scroll, the goal equals the item's own coordinate, so the offset
    // there is 0. With the view at (100, 50, 0), the item at (130, 20, 0) and only horizontal
    // scrolling, the goal is (100, 20, 0) and the offset (-30, 0, 0).
    const Engine::Vector3 view = scroll.transform()->position();
    const Engine::Vector3 item = target.position();
    const Engine::Vector3 goal(scroll.horizontal ? view.x : item.x, scroll.vertical ? view.y : item.y, view.z);
    return goal - item;
}

}  // namespace

void SetAlpha(const Engine::Ref<Engine::SpriteRenderer>& spriteRenderer, float a) {
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    renderer->color.a = a;
}

void SetAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha) {
    Engine::Graphic* target = graphic.Get();
    if (!target) return;
    // The whole colour is read and written back through the setter. Reading it afresh each time
    // keeps red, green and blue changes made by other code during a fade.
    Engine::Color color = target->color();
    color.a = alpha;
    target->SetColor(color);
}

void FadeTo(const Engine::Ref<Engine::SpriteRenderer>& sr, float alpha, float time, bool ignoreTime, bool active,
            std::function<void()> fadeDone) {
    if (!sr) return;
    if (active) SetActive(sr.Get(), true);
    // Switching the object on runs its OnEnable hooks, which may destroy the renderer.
    Engine::SpriteRenderer* renderer = sr.Get();
    if (!renderer) return;
    if (time <= 0) {
        SetAlpha(sr, alpha);
        if (fadeDone) fadeDone();
        return;
    }
    // Read after the activation, so a colour set by an OnEnable hook becomes the starting point.
    const float from = renderer->color.a;
    _StaticQvTimeCount::DoQvTimeCount(
        renderer, time,
        [sr, from, alpha, done = std::move(fadeDone)](float cur, float sum) {
            SetAlpha(sr, FadeValue(from, alpha, cur, sum));
            DoneAtEnd(cur, sum, done);
        },
        false, ignoreTime);
}

void FadeTo(const Engine::Ref<Engine::SpriteRenderer>& sr, float alpha, float time, float delay, bool ignoreTime,
            bool activeAfterDelay, std::function<void()> fadeDone) {
    if (delay <= 0) {
        FadeTo(sr, alpha, time, ignoreTime, activeAfterDelay, std::move(fadeDone));
        return;
    }
    if (!sr) return;
    // The lambda holds a Ref because the renderer may die during the delay; the form called at the
    // end checks it again. That form also reads the start alpha, so changes made while waiting
    // count.
    LaunchAfterTime(sr, delay, ignoreTime, [sr, alpha, time, ignoreTime, activeAfterDelay, done = std::move(fadeDone)] {
        FadeTo(sr, alpha, time, ignoreTime, activeAfterDelay, done);
    });
}

void FadeTo(const Engine::Ref<Engine::CanvasGroup>& canvasGroup, float time, float alpha,
            std::function<void()> actionDone, bool overrideScript, bool ignoreTime) {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Read before the counter starts, so a fade that takes over a running one continues from the
    // alpha reached so far.
    const float from = group->alpha;
    if (time <= 0) {
        group->alpha = alpha;
        if (actionDone) actionDone();
        return;
    }
    _StaticQvTimeCount::DoQvTimeCount(
        group, time,
        [canvasGroup, from, alpha, done = std::move(actionDone)](float cur, float sum) {
            if (Engine::CanvasGroup* faded = canvasGroup.Get()) faded->alpha = FadeValue(from, alpha, cur, sum);
            DoneAtEnd(cur, sum, done);
        },
        overrideScript, ignoreTime);
}

void FadeTo(const Engine::Ref<Engine::Graphic>& graphic, float time, float alpha, std::function<void()> actionDone) {
    Engine::Graphic* target = graphic.Get();
    if (!target) return;
    const float from = target->color().a;
    if (time <= 0) {
        SetAlpha(graphic, alpha);
        if (actionDone) actionDone();
        return;
    }
    _StaticQvTimeCount::DoQvTimeCount(
        target, time,
        [graphic, from, alpha, done = std::move(actionDone)](float cur, float sum) {
            SetAlpha(graphic, FadeValue(from, alpha, cur, sum));
            DoneAtEnd(cur, sum, done);
        },
        false, true);
}

void SetToCenter(const Engine::Ref<Engine::ScrollRect>& scroll, const Engine::Ref<Engine::Transform>& target) {
    Engine::ScrollRect* view = scroll.Get();
    Engine::Transform* item = target.Get();
    if (!view || !item) return;
    Engine::RectTransform* content = view->content.Get();
    if (!content) return;
    // The target lands on the goal only if it moves along with the content, as a child of it does.
    content->SetPosition(content->position() + CenterOffset(*view, *item));
}

void MoveToCenter(const Engine::Ref<Engine::ScrollRect>& scroll, const Engine::Ref<Engine::Transform>& target,
                  float time, bool ignoreTime, std::function<void()> update) {
    if (time <= 0) {
        SetToCenter(scroll, target);
        return;
    }
    Engine::ScrollRect* view = scroll.Get();
    Engine::Transform* item = target.Get();
    if (!view || !item || !view->content) return;
    const Engine::Ref<Engine::RectTransform> content = view->content;
    const Engine::Vector3 start = content->position();
    // Both ends are computed once from the current positions. Working out the offset again on each
    // report would shrink it as the content moves and distort the even motion.
    const Engine::Vector3 end = start + CenterOffset(*view, *item);
    _StaticQvTimeCount::DoQvTimeCount(
        view, time,
        [content, start, end, update = std::move(update)](float cur, float sum) {
            // The counter is bound to the view, not to the content. If the content alone is
            // destroyed, the move is skipped while update still runs on each report.
            if (Engine::RectTransform* moved = content.Get())
                moved->SetPosition(Engine::Vector3::Lerp(start, end, cur / sum));
            if (update) update();
        },
        true, ignoreTime);
}

void CenterToDefaultItem(const Engine::Ref<Engine::ScrollRect>& scroll) {
    Engine::ScrollRect* view = scroll.Get();
    if (!view) return;
    Engine::RectTransform* content = view->content.Get();
    // The child count is tested before child 0 is asked for.
    if (!content || content->childCount() == 0) return;
    SetToCenter(scroll, content->GetChild(0));
}

}  // namespace QvTool::QvExtension
