#pragma once
// PuzzleHelpPanel: the help popup, a window of the popup stack that shows one help content at a
// time under `contentParent`. IsShowing() is true while a help popup is enabled; puzzle panels read
// it to hold their input. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace QvPuzzle {

class PuzzleHelpPanel : public QvTool::Singleton<PuzzleHelpPanel> {
    ENGINE_TYPE(PuzzleHelpPanel, "QvPuzzle.PuzzleHelpPanel", QvTool::Singleton<PuzzleHelpPanel>)
public:
    /// The content template shown last.
    Engine::Ref<Engine::SceneObject> lastTemplate;
    /// The clone of `lastTemplate` under `contentParent`.
    Engine::Ref<Engine::SceneObject> curContent;
    Engine::Ref<Engine::SceneObject> contentParent;

    /// Shows the content of `tmpl`: nothing when it is the one shown already; otherwise the current
    /// content is destroyed at once and a clone of `tmpl` is made under `contentParent` (none for
    /// nullptr).
    void Show(Engine::SceneObject* tmpl);

    /// A help popup is enabled.
    static bool IsShowing() { return m_isShowing; }
    /// IsShowing() false (tests).
    static void Reset() { m_isShowing = false; }

    static void Reflect(Engine::Reflector<PuzzleHelpPanel>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool m_isShowing = false;
};

}  // namespace QvPuzzle
