#pragma once
// FPSTextViewer: shows the frame-rate counter's figures as "<figure> FPS" on the text of its
// object (added with the viewer when missing). Starting it makes sure the counter runs.
// Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace QvTool {

class FPSTextViewer : public Engine::Behaviour {
    ENGINE_TYPE(FPSTextViewer, "QvTool.FPSTextViewer", Engine::Behaviour)
public:
    static constexpr const char* display = "{0} FPS";

    Engine::Ref<Engine::Text> m_Text;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrentFps(int fps);
};

}  // namespace QvTool
