#pragma once
// The frame: one pass of the main loop, in a fixed order.
//
//  (1) input phase: platform events, device state, input action callbacks
//  (2) pending Starts; fixed steps while the accumulator allows: FixedUpdate, then the
//      fixed-step phase (fixed-step tweens, contact notices)
//  (3) event-system phase (pointer, selection, navigation)
//  (4) pending Starts; Update
//  (5) posted main-loop tasks, due Invoke calls, due routines
//  (6) animation phase (animators, particles)
//  (7) LateUpdate
//  (8) render phase (layout rebuild and drawing), when the render interval says this frame draws
//  (9) end-of-frame routines
// (10) deferred destroys, then the scene-load phase
//
// Subsystems above the core plug into the phases; the loop itself knows none of them.

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class Clock;

enum class FramePhase { Input, FixedStep, EventSystem, Animation, Render, SceneLoads };

class FrameLoop {
public:
    /// Runs one frame, measuring its length on the clock.
    static void RunFrame();
    /// Moves the virtual clock `seconds` forward and runs one frame. Does nothing but log an error
    /// when the loop runs on another clock.
    static void Step(double seconds);

    /// The clock frames are measured on; a virtual clock until a driver sets another.
    static Clock& clock();
    static void SetClock(std::unique_ptr<Clock> clock);

    /// Adds a handler to a phase; handlers run in the order added. Returns a token for removal.
    static std::uint64_t AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    static void RemovePhaseHandler(std::uint64_t token);

    /// Back to before the first frame: time, routines, posted tasks and delayed invokes are cleared,
    /// the virtual clock restarts at 0. Phase handlers stay.
    static void Reset();
};

}  // namespace Engine
