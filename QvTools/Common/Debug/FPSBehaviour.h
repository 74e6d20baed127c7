#pragma once
// FPSBehaviour: a self-creating service (kept across scene loads) that counts frames over
// half-second periods of real time and announces each figure (frames x 2) through
// eventOnCurrentFPS. The next period is scheduled from the end of the last, not from now, so after
// a stall each following frame closes a period until the schedule has caught up; regaining the
// focus starts the schedule afresh. Main thread only.

#include "Engine/Core/Event.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"

namespace QvTool {

class FPSBehaviour : public Singleton_Dynamic<FPSBehaviour> {
    ENGINE_TYPE(FPSBehaviour, "QvTool.FPSBehaviour", Singleton_Dynamic<FPSBehaviour>)
public:
    static constexpr float fpsMeasurePeriod = 0.5f;

    /// The latest figure; 0 until the first period ends.
    static int CurrentFps() { return m_currentFps; }
    static inline Engine::Event<int> eventOnCurrentFPS;

    /// Frames counted in the current period.
    int m_FpsAccumulator = 0;
    /// Real time (seconds since start-up) at which the current period ends.
    double m_FpsNextPeriod = 0;

    bool IsDontDestroy() override { return true; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static inline int m_currentFps = 0;
};

}  // namespace QvTool
