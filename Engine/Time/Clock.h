#pragma once
// The source of real time for the frame loop. The loop owns time; a clock only reports it.
//
// The desktop build reads the system's steady timer. Headless runs and tests use the virtual
// clock, which moves only when told to, so real-time waits are exact and never sleep.

#include <cmath>
#include <cstdint>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made; never decreases.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double Now() const override;

private:
    double m_origin;
};

/// Counts whole nanoseconds, so that ten steps of 0.1 s read exactly 1 s.
class VirtualClock final : public Clock {
public:
    double Now() const override { return static_cast<double>(m_nanoseconds) / 1e9; }
    /// Moves the clock forward; a negative step is ignored.
    void Advance(double seconds) {
        if (seconds > 0) m_nanoseconds += static_cast<std::int64_t>(std::llround(seconds * 1e9));
    }

private:
    std::int64_t m_nanoseconds = 0;
};

}  // namespace Engine
