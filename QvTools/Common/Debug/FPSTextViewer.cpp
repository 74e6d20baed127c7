/*
 * Puts each figure of the counter into a text component, which Awake adds if missing before Start
 * looks it up.
 */
#include "QvTools/Common/Debug/FPSTextViewer.h"

#include <string>

#include "QvTools/Common/Debug/FPSBehaviour.h"

namespace QvTool {

void FPSTextViewer::Awake() {
    if (!GetComponent<Engine::Text>()) sceneObject()->AddComponent<Engine::Text>();
}

void FPSTextViewer::Start() {
    m_Text = GetComponent<Engine::Text>();
    FPSBehaviour::eventOnCurrentFPS.Add(this, &FPSTextViewer::OnCurrentFps);
    FPSBehaviour::Load();
}

// The event is static and outlives this viewer, so the handler must be taken off here.
void FPSTextViewer::OnDestroy() { FPSBehaviour::eventOnCurrentFPS.Remove(this, &FPSTextViewer::OnCurrentFps); }

void FPSTextViewer::OnCurrentFps(int fps) {
    if (Engine::Text* text = m_Text.Get()) text->SetText(std::to_string(fps) + " FPS");
}

}  // namespace QvTool
