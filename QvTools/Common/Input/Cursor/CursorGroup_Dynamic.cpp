/*
 * Puts a skin on the cursor manager when its object is enabled and hands back the skin before it
 * when disabled. preCursorGroup links such skins into a stack. The manager's SetCurrentCursor
 * toggles skin objects and so runs OnEnable and OnDisable here again, which is why both test
 * whether the manager caused the call.
 */
#include "QvTools/Common/Input/Cursor/CursorGroup_Dynamic.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"

namespace QvTool {

void CursorGroup_Dynamic::Start() {
    CursorManager* manager = CursorManager::LastInstance.Get();
    if (manager && mCanvas && manager->CurCanvas()) StartRoutine(TakeSorting());
}

Engine::Routine CursorGroup_Dynamic::TakeSorting() {
    co_await Engine::EndOfFrame();
    CursorManager* manager = CursorManager::LastInstance.Get();
    // The manager or either canvas may have gone during the wait, so everything Start tested is
    // tested again.
    if (!manager || !mCanvas || !manager->CurCanvas()) co_return;
    mCanvas->overrideSorting = true;
    mCanvas->sortingOrder = manager->CurCanvas()->sortingOrder;
}

void CursorGroup_Dynamic::OnEnable() {
    if (CursorManager::IsEnable()) {
        CursorManager* manager = CursorManager::LastInstance.Get();
        // Shown again by the manager as the skin below a popped one: it keeps its own predecessor.
        if (manager->curShowCG() == this) return;
        preCursorGroup = manager->curShowCG();
        manager->SetCurrentCursor(this);
        return;
    }
    sceneObject()->SetActive(false);
    Engine::Debug::LogWarning("Cursor Manager 并未启用，你应该使用Enable()来进行显示与隐藏，或者应该隐藏此物品");
}

void CursorGroup_Dynamic::OnDisable() {
    CursorManager* manager = CursorManager::LastInstance.Get();
    // Hidden because another skin replaced it: it stays on the stack below that one.
    if (!manager || manager->IsSwitching()) return;
    // With A shown and B enabled over it, B stores A. Disabling B passes A back; the manager
    // records A before activating it, so A's OnEnable returns early and keeps A's own predecessor.
    // A null predecessor brings back the hardware cursor.
    manager->SetCurrentCursor(preCursorGroup.Get());
    preCursorGroup = nullptr;
}

void CursorGroup_Dynamic::Enable() {
    if (!ManagerIsEnabled()) return;
    if (mCanvas && !mCanvas->sceneObject()->activeSelf()) mCanvas->sceneObject()->SetActive(true);
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
}

void CursorGroup_Dynamic::Disable() {
    if (mCanvas) mCanvas->sceneObject()->SetActive(false);
    else sceneObject()->SetActive(false);
}

void CursorGroup_Dynamic::SetCanvasEnable(bool flag) {
    if (mCanvas) mCanvas->SetEnabled(flag);
}

bool CursorGroup_Dynamic::ManagerIsEnabled() { return CursorManager::IsEnable(); }

void CursorGroup_Dynamic::Reflect(Engine::Reflector<CursorGroup_Dynamic>& r) { r.Field("mCanvas", &CursorGroup_Dynamic::mCanvas); }

}  // namespace QvTool
