#pragma once
// FPSAnalytics: a developer aid that shows what each part of a scene costs. For each child of its
// object that is active in the hierarchy, in order, it switches the child off, waits 0.5 s of game
// time, collects the frame-rate counter's figures for `distanceTime` seconds (at least 1), switches
// the child on again and stores the integer average (0 without figures) in dictAna.
//
// Begin clears the results and starts; a Begin during a run, and Stop, first end the run and
// switch back on the child it had switched off. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Routine.h"

namespace QvTool {

class FPSAnalytics : public Engine::Behaviour {
    ENGINE_TYPE(FPSAnalytics, "QvTool.FPSAnalytics", Engine::Behaviour)
public:
    float distanceTime = 5;
    /// Child -> average frame rate measured while it was off, in the order measured.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> dictAna;
    /// The child being measured.
    Engine::Ref<Engine::SceneObject> curGo;
    std::vector<int> curTestFps;

    /// "loading ...." while the analysis runs, "Analytics Done!" once it has finished.
    const std::string& log() const { return m_log; }
    /// The stored average of `child`; nullptr when it was not measured.
    const int* Result(const Engine::SceneObject* child) const;

    void Begin();
    void Stop();

    /// Field "distanceTime"; bindable methods "Begin", "Stop".
    static void Reflect(Engine::Reflector<FPSAnalytics>& r);

private:
    Engine::Routine Analyse();
    void OnCurrentFps(int fps);
    /// Stops the routine, stops listening and switches the child being measured back on.
    void EndRun();

    std::string m_log;
    bool m_childOff = false;
};

}  // namespace QvTool
