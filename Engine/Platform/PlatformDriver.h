#pragma once
// A platform driver: where frames get their events and their clock. One is chosen at start-up
// from the driver table (Runtime.cpp); the headless one is taken only when asked for or when no
// other can open.

#include <memory>

namespace Engine {

class Clock;
struct LaunchSettings;

class PlatformDriver {
public:
    virtual ~PlatformDriver() = default;
    virtual const char* name() const = 0;
    /// Opens the driver's devices; false (with a log line) when it cannot run here.
    virtual bool Open(const LaunchSettings& settings) = 0;
    /// The clock the frame loop measures frames on.
    virtual std::unique_ptr<Clock> MakeClock() = 0;
    /// Frame step 1: turns the platform's pending events into engine events.
    virtual void PollEvents() = 0;
    /// Runs one frame on the loop (a headless driver steps its virtual clock first).
    virtual void RunFrame() = 0;
    /// True once the driver has no more frames to give (window closed, frame budget spent).
    virtual bool finished() const = 0;
    virtual void Close() = 0;
};

}  // namespace Engine
