/*
 * Swaps the cloned help content inside the popup and tracks in a static flag whether the popup is
 * enabled.
 */
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvPuzzle {

void PuzzleHelpPanel::Show(Engine::SceneObject* tmpl) {
    // The same template is cloned again if its earlier clone has been destroyed; a repeated
    // nullptr has nothing to rebuild.
    if (lastTemplate == tmpl && (tmpl == nullptr || curContent)) return;
    lastTemplate = tmpl;
    if (curContent) Engine::DestroyImmediate(curContent.Get());
    curContent = tmpl ? QvTool::QvExtension::AddSceneObject(contentParent.Get(), tmpl, true, false) : nullptr;
}

void PuzzleHelpPanel::OnEnable() { m_isShowing = true; }

void PuzzleHelpPanel::OnDisable() { m_isShowing = false; }

void PuzzleHelpPanel::Reflect(Engine::Reflector<PuzzleHelpPanel>& r) {
    r.Field("contentParent", &PuzzleHelpPanel::contentParent);
}

}  // namespace QvPuzzle
