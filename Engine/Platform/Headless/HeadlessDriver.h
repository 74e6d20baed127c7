#pragma once
// The driver without a window: fixed steps on a virtual clock, as fast as the CPU allows.
// `--frames N` gives it a budget of N frames; without one it runs until the game quits.

#include "Engine/Platform/PlatformDriver.h"

namespace Engine {

class HeadlessDriver final : public PlatformDriver {
public:
    const char* name() const override { return "headless"; }
    bool Open(const LaunchSettings& settings) override;
    std::unique_ptr<Clock> MakeClock() override;
    void PollEvents() override {}
    void RunFrame() override;
    bool finished() const override { return m_frameBudget >= 0 && m_framesRun >= m_frameBudget; }
    void Close() override {}

private:
    double m_dt = 1.0 / 60.0;
    int m_frameBudget = -1;
    int m_framesRun = 0;
};

}  // namespace Engine
