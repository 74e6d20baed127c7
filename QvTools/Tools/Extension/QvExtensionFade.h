#pragma once
// Fades and scroll centring: set or animate the alpha of a sprite renderer, a canvas group or an
// interface graphic, and scroll a scroll view so that an item sits at the view's centre.
//
//     QvExtension::FadeTo(background, 0.3f, 0.0f, [self = Engine::Ref(this)] {
//         if (self) self->OnHidden();
//     });
//
// Every animated form runs on a time counter (_StaticQvTimeCount::DoQvTimeCount) bound to the faded
// or scrolled component, so it ends silently, without its callback, when that component is
// destroyed. On each report (elapsed c of s seconds, from c = 0 inside the call to c = s) a fade
// writes alpha = from + clamp01(c / s) * (to - from), `from` being the alpha read when the fade
// starts, and calls its done callback on the last report. Alpha is written unclamped. A target that
// is missing or destroyed (an empty or dead Ref) is skipped: nothing changes and no callback runs.
// No operation logs. Main thread only.

#include <functional>

#include "Engine/Core/Ref.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class ScrollRect;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace QvTool::QvExtension {

/// Sets the alpha of the colour, keeping red, green and blue.
void SetAlpha(const Engine::Ref<Engine::SpriteRenderer>& spriteRenderer, float a);
void SetAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha);

/// Fades the renderer's alpha to `alpha` over `time` seconds: first, when `active`, switches the
/// renderer's object on (only when its own flag is off); with `time` <= 0 sets the alpha and calls
/// `fadeDone` before returning. A counter of its own, beside any other on the renderer (two fades
/// of one renderer both write on every tick); `ignoreTime` counts on the toolkit clock, else on
/// the engine's scaled frame time.
void FadeTo(const Engine::Ref<Engine::SpriteRenderer>& sr, float alpha, float time, bool ignoreTime, bool active,
            std::function<void()> fadeDone);
/// The same after `delay` seconds (LaunchAfterTime: real time with `ignoreTime`, else game time);
/// the activation (`activeAfterDelay`) and the reading of the start alpha happen when the delay
/// ends. With `delay` <= 0 it is the form above, at once. A renderer destroyed during the delay is
/// skipped.
void FadeTo(const Engine::Ref<Engine::SpriteRenderer>& sr, float alpha, float time, float delay, bool ignoreTime,
            bool activeAfterDelay, std::function<void()> fadeDone);
/// Fades the group's alpha to `alpha` over `time` seconds; with `time` <= 0 sets it and calls
/// `actionDone` before returning. With `overrideScript` it takes over a count already running on
/// the group, whose callback then gets no more reports; `ignoreTime` as above.
void FadeTo(const Engine::Ref<Engine::CanvasGroup>& canvasGroup, float time, float alpha,
            std::function<void()> actionDone, bool overrideScript, bool ignoreTime);
/// Fades the graphic's colour alpha to `alpha` over `time` seconds, always on the toolkit clock, on
/// a counter of its own; with `time` <= 0 sets it and calls `actionDone` before returning.
void FadeTo(const Engine::Ref<Engine::Graphic>& graphic, float time, float alpha, std::function<void()> actionDone);

/// Moves the view's content at once so that `target` lands on the goal point G: the view's own
/// world x and y on the axes it scrolls, the target's on a fixed axis, and always the view's z.
/// The content's world position moves by G - target. Nothing when the view, its content or the
/// target is missing.
void SetToCenter(const Engine::Ref<Engine::ScrollRect>& scroll, const Engine::Ref<Engine::Transform>& target);
/// The same move spread over `time` seconds: the start and end positions are fixed now (a target
/// that moves later is not followed), and each report sets the content's world position between
/// them and then calls `update`, the first time inside the call. It takes over a centring move
/// already running on the view, so the latest call wins. With `time` <= 0 it is SetToCenter, and
/// `update` is not called.
void MoveToCenter(const Engine::Ref<Engine::ScrollRect>& scroll, const Engine::Ref<Engine::Transform>& target,
                  float time, bool ignoreTime, std::function<void()> update);
/// SetToCenter on the first child of the view's content; nothing when the view or its content is
/// missing or the content has no child.
void CenterToDefaultItem(const Engine::Ref<Engine::ScrollRect>& scroll);

}  // namespace QvTool::QvExtension
