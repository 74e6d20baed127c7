/*
 * Counts one frame per Update and turns the count into a frames-per-second figure whenever the
 * period set in Start has run out.
 */
#include "QvTools/Common/Debug/FPSBehaviour.h"

#include "Engine/Time/Time.h"

namespace QvTool {

void FPSBehaviour::Start() { m_FpsNextPeriod = Engine::Time::realtimeSinceStartup + fpsMeasurePeriod; }

void FPSBehaviour::Update() {
    ++m_FpsAccumulator;
    if (!(Engine::Time::realtimeSinceStartup > m_FpsNextPeriod)) return;
    // 30 frames in a period of 0.5 s give 30 / 0.5 = 60.
    m_currentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    m_FpsNextPeriod += fpsMeasurePeriod;
    eventOnCurrentFPS(m_currentFps);
}

void FPSBehaviour::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) m_FpsNextPeriod = Engine::Time::realtimeSinceStartup + fpsMeasurePeriod;
}

}  // namespace QvTool
