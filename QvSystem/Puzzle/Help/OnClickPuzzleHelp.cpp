/*
 * Connects a help button to a popup window. Init decides whether the button is active by whether
 * it has content; TryClickHelp then picks a window template, opens it through the popup stack and
 * passes the content to the opened panel. CurPanel remembers that panel so that CheckAndClose can
 * later tell whether the stack's current window is this button's own.
 */
#include "QvSystem/Puzzle/Help/OnClickPuzzleHelp.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"
#include "QvTools/Common/Platform/PlatformUtils.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"

namespace QvPuzzle {

namespace {
constexpr const char* kNoContent = "Puzzle Error - 设置了引导按钮，但是没有设置对应的引导内容";
}

void OnClickPuzzleHelp::Init(Engine::SceneObject* tmpl) {
    template_ = tmpl;
    if (!tmpl) {
        Engine::Debug::LogError(kNoContent, sceneObject());
        sceneObject()->SetActive(false);
    } else {
        sceneObject()->SetActive(true);
    }
}

bool OnClickPuzzleHelp::TryClickHelp() {
    // Content is tested before the active state, so a call on a deactivated button without content
    // still logs the error.
    if (!template_) {
        Engine::Debug::LogError(kNoContent, sceneObject());
        return false;
    }
    if (!sceneObject()->activeInHierarchy() || !enabled()) return false;
    PuzzleHelpPanel* opened =
        QvTool::UIPopupWindowCtrl::OpenDialogByTemplate<PuzzleHelpPanel>(GetTemplate(), activeCloseButton, activeBgClick);
    // Stored before the null test, so a failed open also clears the panel remembered from an
    // earlier click.
    CurPanel = opened;
    if (!opened) return false;
    opened->Show(template_.Get());
    return true;
}

PuzzleHelpPanel* OnClickPuzzleHelp::GetTemplate() const {
    if (overrideTemplatePC && !QvTool::PlatformUtils::IsMobiles()) return overrideTemplatePC.Get();
    return panelTemplate.Get();
}

void OnClickPuzzleHelp::CheckAndClose() {
    if (!CurPanel) return;
    // HideCurrent takes no window, so this check keeps it from hiding another one opened on top of
    // the help.
    if (QvTool::UIPopupWindowCtrl::IsCurrentWindow(CurPanel->sceneObject())) QvTool::UIPopupWindowCtrl::HideCurrent();
}

void OnClickPuzzleHelp::Show() {
    // Without content goParent keeps its present state, whereas Hide deactivates it regardless of
    // content.
    if (template_ && goParent) goParent->SetActive(true);
}

void OnClickPuzzleHelp::Hide() {
    if (goParent) goParent->SetActive(false);
}

void OnClickPuzzleHelp::Reflect(Engine::Reflector<OnClickPuzzleHelp>& r) {
    r.Field("goParent", &OnClickPuzzleHelp::goParent)
        .Field("panelTemplate", &OnClickPuzzleHelp::panelTemplate)
        .Field("overrideTemplatePC", &OnClickPuzzleHelp::overrideTemplatePC)
        .Field("activeCloseButton", &OnClickPuzzleHelp::activeCloseButton)
        .Field("activeBgClick", &OnClickPuzzleHelp::activeBgClick)
        .Field("eventOnFadeout", &OnClickPuzzleHelp::eventOnFadeout)
        .Field("template", &OnClickPuzzleHelp::template_);
    r.Method("OnClickHelp", &OnClickPuzzleHelp::OnClickHelp)
        .Method("Show", &OnClickPuzzleHelp::Show)
        .Method("Hide", &OnClickPuzzleHelp::Hide)
        .Method("FadeOut", &OnClickPuzzleHelp::FadeOut)
        .Method("CheckAndClose", &OnClickPuzzleHelp::CheckAndClose);
}

}  // namespace QvPuzzle
