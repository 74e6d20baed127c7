/*
 * Measures frame rates with one child switched off at a time, in a routine fed by the counter's
 * static event. Begin and Stop both go through EndRun, so one run at most is active; m_childOff
 * tells EndRun whether a child still has to be switched back on.
 */
#include "QvTools/Common/Debug/FPSAnalytics.h"

#include <numeric>

#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Debug/FPSBehaviour.h"

namespace QvTool {

const int* FPSAnalytics::Result(const Engine::SceneObject* child) const {
    for (const auto& [object, fps] : dictAna)
        if (object == child) return &fps;
    return nullptr;
}

void FPSAnalytics::Begin() {
    EndRun();
    dictAna.clear();
    StartRoutine(Analyse());
}

void FPSAnalytics::Stop() { EndRun(); }

void FPSAnalytics::EndRun() {
    StopAllRoutines();
    // A stopped routine does not reach its own Remove, so the listener is taken off here.
    FPSBehaviour::eventOnCurrentFPS.Remove(this, &FPSAnalytics::OnCurrentFps);
    if (m_childOff) {
        if (Engine::SceneObject* child = curGo.Get()) child->SetActive(true);
        m_childOff = false;
    }
}

Engine::Routine FPSAnalytics::Analyse() {
    FPSBehaviour::Load();
    if (distanceTime < 1) distanceTime = 1;
    m_log = "loading ....";
    for (int i = 0; i < transform()->childCount(); ++i) {
        Engine::SceneObject* child = transform()->GetChild(i)->sceneObject();
        if (!child->activeInHierarchy()) continue;
        curGo = child;
        curTestFps.clear();
        child->SetActive(false);
        m_childOff = true;
        // The first half second is not recorded, since the handler is added only after it.
        co_await Engine::WaitSeconds(0.5f);
        FPSBehaviour::eventOnCurrentFPS.Add(this, &FPSAnalytics::OnCurrentFps);
        co_await Engine::WaitSeconds(distanceTime);
        FPSBehaviour::eventOnCurrentFPS.Remove(this, &FPSAnalytics::OnCurrentFps);
        m_childOff = false;
        // Read again after the waits, because the child may have been destroyed meanwhile; it then
        // gets no entry.
        Engine::SceneObject* measured = curGo.Get();
        if (!measured) continue;
        measured->SetActive(true);
        const int count = static_cast<int>(curTestFps.size());
        // Integer division: figures 58, 60 and 61 give 179 / 3 = 59.
        const int average = count > 0 ? std::accumulate(curTestFps.begin(), curTestFps.end(), 0) / count : 0;
        dictAna.emplace_back(measured, average);
    }
    m_log = "Analytics Done!";
}

void FPSAnalytics::OnCurrentFps(int fps) {
    if (curGo) curTestFps.push_back(fps);
}

void FPSAnalytics::Reflect(Engine::Reflector<FPSAnalytics>& r) {
    r.Field("distanceTime", &FPSAnalytics::distanceTime)
        .Method("Begin", &FPSAnalytics::Begin)
        .Method("Stop", &FPSAnalytics::Stop);
}

}  // namespace QvTool
