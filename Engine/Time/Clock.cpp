/*
 * Reads the steady timer in seconds and subtracts the reading taken at construction, so Now starts
 * near zero.
 */
#include "Engine/Time/Clock.h"

#include <chrono>

namespace Engine {
namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock() : m_origin(SteadySeconds()) {}

double SteadyClock::Now() const { return SteadySeconds() - m_origin; }

}  // namespace Engine
