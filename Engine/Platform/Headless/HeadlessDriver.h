#pragma once
// The driver without a window: fixed steps on a virtual clock, as fast as the CPU allows, drawn by
// the software render device (so screenshots work), the screen sized by --size.

#include "Engine/Platform/PlatformDriver.h"

namespace Engine {

class HeadlessDriver final : public PlatformDriver {
public:
    const char* name() const override { return "headless"; }
    bool Open(const LaunchSettings& settings) override;
    std::unique_ptr<Clock> MakeClock() override;
    std::unique_ptr<RenderDevice> MakeRenderDevice() override;
    bool PollEvents() override { return true; }
    void RunFrame() override;
    bool finished() const override { return false; }
    void Close() override {}

private:
    double m_dt = 1.0 / 60.0;
};

}  // namespace Engine
