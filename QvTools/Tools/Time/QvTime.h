#pragma once
// QvTime: the toolkit's own clock beside the engine's, so that the game can slow or stop what runs
// on it (time counters, sound fades, interpolations) without touching Engine::Time::timeScale.
//
// The clock is a self-creating service ("QvTool.QvTime", kept across scene loads), made by the first
// AddUpdateEvent or instance(). Each frame, in its Update (frame step 4), it adds deltaTime() to
// `time`, fires eventOnUpdate, then steps the running time counters (_StaticQvTimeCount::Tick).
// Reading deltaTime() or the scale never creates it.
//
// The Launch* waits run a callback later on the main loop; they cannot be cancelled and belong to
// no object, so callers capture Refs (never a raw `this`) and test them. A callback that is empty
// is not called, but the wait still runs to its end; one that throws is logged as an exception.
// Main thread only.

#include <cstdint>
#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"

namespace QvTool {

class QvTime : public Singleton_Dynamic<QvTime> {
    ENGINE_TYPE(QvTime, "QvTool.QvTime", Singleton_Dynamic<QvTime>)
public:
    /// A handler of the per-frame event.
    using OnUpdate = std::function<void()>;

    /// Toolkit time accumulated by the clock since it was made.
    static inline float time = 0;
    /// Fired once per frame by the clock, handlers in the order added (see Engine::Event).
    static inline Engine::Event<> eventOnUpdate;

    /// The engine's unscaled frame time times timeScale().
    static float deltaTime() { return Engine::Time::unscaledDeltaTime * m_timeScale; }
    /// The toolkit's scale, 1 at start; never negative.
    static float timeScale() { return m_timeScale; }
    /// Stores `value`, or 0 for a negative or NaN value; setting the stored value again does nothing.
    static void SetTimeScale(float value);

    /// Makes the clock when absent, then appends the handler; returns its token (0 for an empty one).
    static Engine::EventToken AddUpdateEvent(OnUpdate handler);
    template <class T, class M>
    static Engine::EventToken AddUpdateEvent(T* target, M member) {
        Load();
        return eventOnUpdate.Add(target, member);
    }
    /// Removes a handler (by token, or the most recently added one bound to target and member)
    /// without making the clock; false when there is none.
    static bool RemoveUpdateEvent(Engine::EventToken token) { return eventOnUpdate.Remove(token); }
    template <class T, class M>
    static bool RemoveUpdateEvent(const T* target, M member) {
        return eventOnUpdate.Remove(target, member);
    }

    /// Calls `method` once Engine::Time::frameCount has moved on by `frameCount` (checked at frame
    /// step 5 of each frame); 0 or less calls it inside this call.
    static void LaunchForWaitFrame(int frameCount, std::function<void()> method);
    /// Calls `method` once the engine's scaled game time has moved on by `time` (checked once per
    /// frame); 0, less or NaN calls it inside this call.
    static void LaunchForWaitGameTime(float time, std::function<void()> method);
    /// Calls `method` on the main loop after `second` seconds of real time, counted in whole
    /// milliseconds (truncated, at most 2^31 - 1); less than a millisecond, a negative value or NaN
    /// calls it inside this call.
    static void LaunchForWaitSecond(float second, std::function<void()> method);
    /// LaunchForWaitSecond when `isIgnoreTimeScale`, else LaunchForWaitGameTime.
    static void LaunchAfterWait(float second, bool isIgnoreTimeScale, std::function<void()> method);

    /// Progress over `time` seconds of the engine's scaled game time: method(0) inside this call,
    /// then method(elapsed) at frame step 5 of each frame, and method(time) exactly, last. With
    /// `time` 0, less or NaN the only call is method(0) inside this call.
    static void LaunchForGameTime(float time, std::function<void(float)> method);
    /// The same over the engine's unscaled time.
    static void LaunchForUnscaleTime(float time, std::function<void(float)> method);
    /// LaunchForUnscaleTime when `isIgnoreTimeScale`, else LaunchForGameTime.
    static void LanuchForWait(float second, bool isIgnoreTimeScale, std::function<void(float)> method);

    /// Clock ticks begun so far; counters use it to sit out the tick in which they started.
    static std::uint64_t tickCount() { return m_tickCount; }

    /// Back to the start state: time 0, scale 1, no handlers (tests). The clock object is the
    /// scenes' to destroy; the time counters are _StaticQvTimeCount::Reset's.
    static void Reset();

    bool IsDontDestroy() override { return true; }

protected:
    void Update() override;

private:
    static inline float m_timeScale = 1;
    static inline std::uint64_t m_tickCount = 0;
};

}  // namespace QvTool
