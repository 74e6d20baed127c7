#pragma once
// A platform driver: where frames get their events, their clock and their render device. One is
// chosen at start-up from the driver table (Runtime.cpp); the headless one is taken when asked for
// or when no other can open. Main thread only.

#include <memory>

namespace Engine {

class Clock;
class RenderDevice;
struct LaunchSettings;

class PlatformDriver {
public:
    virtual ~PlatformDriver() = default;
    virtual const char* name() const = 0;
    /// Opens the driver's devices and reports the screen size; false (with a log line) when it
    /// cannot run here, and then nothing stays open.
    virtual bool Open(const LaunchSettings& settings) = 0;
    /// The clock the frame loop measures frames on.
    virtual std::unique_ptr<Clock> MakeClock() = 0;
    /// The device frames are drawn with. It may use the driver's window, so it must be destroyed
    /// before Close.
    virtual std::unique_ptr<RenderDevice> MakeRenderDevice() = 0;
    /// Frame step 1: turns the platform's pending events into engine events. False when no frame
    /// should run now (a window without focus waits a little for events); the caller polls again.
    virtual bool PollEvents() = 0;
    /// Runs one frame on the loop (a headless driver steps its virtual clock first; a window
    /// driver paces frames to vertical sync or the target frame rate).
    virtual void RunFrame() = 0;
    /// True once the driver can give no more frames (the window was closed).
    virtual bool finished() const = 0;
    /// Closes what Open opened; a repeat call does nothing.
    virtual void Close() = 0;
};

}  // namespace Engine
