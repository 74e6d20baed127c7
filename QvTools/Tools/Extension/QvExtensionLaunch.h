#pragma once
// Delayed calls: run a callback after some frames or some time, or report progress on every frame
// over a span of time.
//
//     QvExtension::LaunchAfterGameTime(this, 0.5f, [self = Engine::Ref(this)] {
//         if (self) self->Refresh();
//     });
//
// Each call starts one routine of its own, with no owner, so nothing stops it: not the owner's
// destruction or deactivation, not a scene load, not a change of the time scale. There is no handle
// and no way to cancel. The first check runs inside the call, so a wait of zero calls back before
// the call returns; every later check runs once per frame when the main loop resumes the routines.
// An exception thrown by a callback ends its routine and is logged as an exception; it never
// reaches the caller, also when the callback ran inside the call.
//
// These read the engine's clocks (frame count, scaled game time, unscaled time, the real-time
// delay), never the toolkit clock QvTime. Main thread only.

#include <cstddef>
#include <functional>

#include "Engine/Core/Ref.h"

namespace QvTool::QvExtension {

/// The owner a delayed call is made for: any pointer or Ref. Only whether one was given counts, and
/// only at the call; a pending call never touches it, so an owner destroyed while the call waits
/// still gets its callback. Callbacks that use the owner capture a Ref to it, never a raw `this`.
/// A null pointer and an empty Ref (one that never named anything) count as no owner.
struct LaunchOwner {
    bool given = false;

    LaunchOwner(std::nullptr_t) {}
    template <class T>
    LaunchOwner(const T* owner) : given(owner != nullptr) {}
    template <class T>
    LaunchOwner(const Engine::Ref<T>& owner) : given(!owner.IsEmpty()) {}
};

// The after forms call `method` once. A call without an owner or without a callback does nothing.

/// Calls `method` on the next frame, never inside the call.
void LaunchAfterEndOfFrame(LaunchOwner t, std::function<void()> method);
/// Calls `method` once the engine's frame count has advanced by `frameCount` since the call: inside
/// the call for 0 or less, on the next frame for 1.
void LaunchAfterFrames(LaunchOwner t, int frameCount, std::function<void()> method);
/// Calls `method` at the first frame whose scaled game time is at least `time` past the call's;
/// inside the call for 0 or less. A time scale of 0 holds it; 0.5 makes it take twice as long.
void LaunchAfterGameTime(LaunchOwner t, float time, std::function<void()> method);
/// Calls `method` after `second` seconds of real time, counted in whole milliseconds (truncated
/// toward zero, at most the largest 32-bit count), whatever the time scale. Below one millisecond,
/// and for a negative or NaN span, it calls inside the call.
void LaunchAfterRealTime(LaunchOwner t, float second, std::function<void()> method);
/// LaunchAfterRealTime when `isIgnoreTimeScale`, else LaunchAfterGameTime.
void LaunchAfterTime(LaunchOwner t, float seconds, bool isIgnoreTimeScale, std::function<void()> method);

// The progress forms report the elapsed time: 0 inside the call, then once per frame a value below
// `time` while the span runs, and last exactly `time` (the duration passed in, so a caller spots the
// end by comparing with it). With `time` 0 or less the only report is `method(time)`, inside the
// call. A call without an owner or without a callback does nothing.

/// Over the engine's scaled game time.
void LaunchForGameTime(LaunchOwner t, float time, std::function<void(float)> method);
/// Over the engine's unscaled time (frame time not multiplied by the time scale).
void LaunchForUnscaleTime(LaunchOwner t, float time, std::function<void(float)> method);
/// LaunchForUnscaleTime when `isIgnoreTimeScale`, else LaunchForGameTime.
void LanuchForRealTime(LaunchOwner t, float second, bool isIgnoreTimeScale, std::function<void(float)> method);

}  // namespace QvTool::QvExtension
