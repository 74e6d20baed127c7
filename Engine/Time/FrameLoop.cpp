/*
 * Runs the frame: AdvanceTime turns the clock reading into the Time values, FixedSteps spends the
 * scaled delta in equal slices, and RunPhase calls the registered handlers between the scheduler's
 * own steps. The static methods share one LoopState without a lock, so they belong on a single
 * thread. Step moves the virtual clock and then takes the same path as a real frame.
 */
#include "Engine/Time/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Invokes.h"
#include "Engine/Time/MainLoop.h"
#include "Engine/Time/OnDemandRendering.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

struct PhaseHandler {
    std::uint64_t token;
    FramePhase phase;
    std::function<void()> handler;
};

struct LoopState {
    std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>();
    double lastNow = 0;
    double accumulator = 0;  // a float would drift from game time over a long run
    std::vector<PhaseHandler> handlers;
    std::uint64_t nextToken = 1;
};

LoopState& L() {
    static LoopState state;
    return state;
}

void RunPhase(FramePhase phase) {
    // A handler may add or remove handlers; walk a copy.
    std::vector<std::function<void()>> due;
    // A handler removed during the pass still runs in it; one added waits for the phase's next
    // pass.
    for (const auto& h : L().handlers)
        if (h.phase == phase) due.push_back(h.handler);
    for (auto& handler : due) SafeCall(handler);
}

void FixedSteps() {
    LoopState& l = L();
    // The remainder carries over: with a fixed step of 0.25, a delta of 0.625 gives two steps and
    // leaves 0.125 for the next frame.
    l.accumulator += Time::deltaTime;
    // A step of zero or less would never drain the accumulator, and the loop below would not end.
    if (Time::fixedDeltaTime <= 0) return;
    const float frameDelta = Time::deltaTime;
    const float frameTime = Time::time;
    while (l.accumulator >= Time::fixedDeltaTime) {
        l.accumulator -= Time::fixedDeltaTime;
        Time::fixedTimeAsDouble += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
        Time::inFixedTimeStep = true;
        // Code run inside a fixed step reads the fixed values through the ordinary time fields;
        // the frame's own values are put back after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        Scheduler::RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;
    Time::time = frameTime;
}

void AdvanceTime() {
    LoopState& l = L();
    const double now = l.clock->Now();
    const float raw = static_cast<float>(now - l.lastNow);
    l.lastNow = now;
    ++Time::frameCount;
    // With a maximum of 0.1, a stall of 2 s counts as 0.1, and at time scale 0.5 as 0.05 of game
    // time. realtimeSinceStartup still gains the full 2 s.
    Time::unscaledDeltaTime = std::clamp(raw, 0.0f, Time::maximumDeltaTime);
    Time::deltaTime = Time::unscaledDeltaTime * std::max(Time::timeScale, 0.0f);
    Time::timeAsDouble += Time::deltaTime;
    Time::unscaledTimeAsDouble += Time::unscaledDeltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::realtimeSinceStartup = now;
}

}  // namespace

void FrameLoop::RunFrame() {
    AdvanceTime();
    RunPhase(FramePhase::Input);
    Scheduler::RunPendingStarts();
    FixedSteps();
    RunPhase(FramePhase::EventSystem);
    // Catches starts that became pending since the first pass, so they precede this frame's
    // Update.
    Scheduler::RunPendingStarts();
    Scheduler::RunUpdate();
    MainLoop::RunPosted();
    Invokes::RunDue();
    Routines::ResumeDue();
    RunPhase(FramePhase::Animation);
    Scheduler::RunLateUpdate();
    if (OnDemandRendering::willCurrentFrameRender()) RunPhase(FramePhase::Render);
    Routines::ResumeEndOfFrame();
    Scheduler::FlushDestroys();
    RunPhase(FramePhase::SceneLoads);
}

void FrameLoop::Step(double seconds) {
    auto* clock = dynamic_cast<VirtualClock*>(L().clock.get());
    if (!clock) {
        Debug::LogError("FrameLoop::Step needs the virtual clock");
        return;
    }
    clock->Advance(seconds);
    RunFrame();
}

Clock& FrameLoop::clock() { return *L().clock; }

void FrameLoop::SetClock(std::unique_ptr<Clock> clock) {
    // Ignoring null keeps the clock pointer valid, which clock() and AdvanceTime dereference
    // unchecked.
    if (!clock) return;
    L().clock = std::move(clock);
    // Rebased on the new clock, so the next frame measures just the time since the switch.
    L().lastNow = L().clock->Now();
}

std::uint64_t FrameLoop::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    std::uint64_t token = L().nextToken++;
    L().handlers.push_back({token, phase, std::move(handler)});
    return token;
}

void FrameLoop::RemovePhaseHandler(std::uint64_t token) {
    auto& handlers = L().handlers;
    std::erase_if(handlers, [token](const PhaseHandler& h) { return h.token == token; });
}

void FrameLoop::Reset() {
    Routines::Reset();
    MainLoop::Reset();
    Invokes::Reset();
    Time::Reset();
    LoopState& l = L();
    if (dynamic_cast<VirtualClock*>(l.clock.get())) l.clock = std::make_unique<VirtualClock>();
    // A clock that is not virtual runs on, so measuring restarts from its present reading.
    l.lastNow = l.clock->Now();
    l.accumulator = 0;
}

}  // namespace Engine
