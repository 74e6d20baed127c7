#include "Engine/Platform/Headless/HeadlessDriver.h"

#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

bool HeadlessDriver::Open(const LaunchSettings& settings) {
    m_dt = settings.dt;
    m_frameBudget = settings.frames;
    m_framesRun = 0;
    return true;
}

std::unique_ptr<Clock> HeadlessDriver::MakeClock() { return std::make_unique<VirtualClock>(); }

void HeadlessDriver::RunFrame() {
    FrameLoop::Step(m_dt);
    ++m_framesRun;
}

}  // namespace Engine
