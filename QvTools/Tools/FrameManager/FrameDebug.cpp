/*
 * Shows the engine's frame settings as text and steps them by one from button methods. The buttons
 * read the engine's current values and write back through SetTarget and SetInterval, which hold
 * the limits. No copy is kept here, so Update also shows changes made elsewhere.
 */
#include "QvTools/Tools/FrameManager/FrameDebug.h"

#include <algorithm>
#include <string>

#include "Engine/Platform/Application.h"
#include "Engine/Time/OnDemandRendering.h"

namespace QvTool {
namespace {

void SetTarget(int value) { Engine::Application::targetFrameRate = std::clamp(value, 1, 120); }
void SetInterval(int value) { Engine::OnDemandRendering::renderFrameInterval = std::clamp(value, 0, 10); }

}  // namespace

void FrameDebug::AddTargetFrame() { SetTarget(Engine::Application::targetFrameRate + 1); }
void FrameDebug::SubTargetFrame() { SetTarget(Engine::Application::targetFrameRate - 1); }
// The level runs against the interval: at interval 3, raising the level gives 2, and at 0 the
// clamp holds it.
void FrameDebug::AddRenderLevel() { SetInterval(Engine::OnDemandRendering::renderFrameInterval - 1); }
void FrameDebug::SubRenderLevel() { SetInterval(Engine::OnDemandRendering::renderFrameInterval + 1); }

void FrameDebug::Update() {
    Engine::Text* text = textInfo.Get();
    if (!text) return;
    const int target = Engine::Application::targetFrameRate;
    const int interval = Engine::OnDemandRendering::renderFrameInterval;
    // Intervals 0 and 1 skip the division, which also avoids dividing by zero; otherwise it is
    // integer division, so 50 at interval 3 shows 16.
    const int effective = interval >= 2 ? target / interval : target;
    text->SetText("TargetFrameRate:" + std::to_string(target) + "\nRenderInterval:" + std::to_string(interval) + "(" +
                  std::to_string(effective) + ")");
}

void FrameDebug::Reflect(Engine::Reflector<FrameDebug>& r) {
    r.Field("textInfo", &FrameDebug::textInfo)
        .Method("AddTargetFrame", &FrameDebug::AddTargetFrame)
        .Method("SubTargetFrame", &FrameDebug::SubTargetFrame)
        .Method("AddRenderLevel", &FrameDebug::AddRenderLevel)
        .Method("SubRenderLevel", &FrameDebug::SubRenderLevel);
}

}  // namespace QvTool
