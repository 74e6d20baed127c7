#pragma once
// CursorGroup_Dynamic: a skin that shows itself while it is enabled and gives the previous skin
// back when it is disabled (one level per dynamic skin, so nested ones pop back in order: a skin
// hidden because another dynamic skin took over keeps its place below it). With
// its own canvas, it takes the manager canvas's sorting at the end of its first frame. Without an
// enabled manager it switches its object off with a warning. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Time/Routine.h"
#include "Engine/UI/Canvas.h"
#include "QvTools/Common/Input/Cursor/CursorGroup.h"

namespace QvTool {

class CursorGroup_Dynamic : public CursorGroup {
    ENGINE_TYPE(CursorGroup_Dynamic, "QvTool.CursorGroup_Dynamic", CursorGroup)
public:
    Engine::Ref<CursorGroup> preCursorGroup;
    Engine::Ref<Engine::Canvas> mCanvas;

    Engine::Canvas* CurCanvas() const { return mCanvas.Get(); }
    void Enable();
    void Disable();
    void SetCanvasEnable(bool flag);
    static bool ManagerIsEnabled();

    /// Fields of CursorGroup and "mCanvas".
    static void Reflect(Engine::Reflector<CursorGroup_Dynamic>& r);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine TakeSorting();
};

}  // namespace QvTool
