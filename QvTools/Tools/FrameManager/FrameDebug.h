#pragma once
// FrameDebug: a developer readout of the engine's frame settings, "TargetFrameRate:<target>\n
// RenderInterval:<interval>(<effective rate>)", refreshed each frame, and four buttons that change
// the settings on the engine directly, with or without a FrameManager. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace QvTool {

class FrameDebug : public Engine::Behaviour {
    ENGINE_TYPE(FrameDebug, "QvTool.FrameDebug", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> textInfo;

    /// Target + 1, within 1..120.
    void AddTargetFrame();
    /// Target - 1, within 1..120.
    void SubTargetFrame();
    /// Interval - 1 (draws more often), within 0..10.
    void AddRenderLevel();
    /// Interval + 1, within 0..10.
    void SubRenderLevel();

    /// Field "textInfo"; bindable methods "AddTargetFrame", "SubTargetFrame", "AddRenderLevel",
    /// "SubRenderLevel".
    static void Reflect(Engine::Reflector<FrameDebug>& r);

protected:
    void Update() override;
};

}  // namespace QvTool
