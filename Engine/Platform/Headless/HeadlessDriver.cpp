/*
 * Supplies the clock, render device and screen size for a run without a window, and advances it
 * one frame per call.
 */
#include "Engine/Platform/Headless/HeadlessDriver.h"

#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/Screen.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {
constexpr float kHeadlessDpi = 96.0f;
}

bool HeadlessDriver::Open(const LaunchSettings& settings) {
    // Kept for RunFrame, which passes this same step every time, however long the frame really
    // took.
    m_dt = settings.dt;
    Screen::SetPlatformSize(settings.width, settings.height, kHeadlessDpi);
    return true;
}

std::unique_ptr<Clock> HeadlessDriver::MakeClock() { return std::make_unique<VirtualClock>(); }

std::unique_ptr<RenderDevice> HeadlessDriver::MakeRenderDevice() { return std::make_unique<SoftwareRenderDevice>(); }

void HeadlessDriver::RunFrame() { FrameLoop::Step(m_dt); }

}  // namespace Engine
