#pragma once
// OnClickPuzzleHelp: a puzzle panel's help button. The panel hands it the help content (Init); a
// click or the Help key opens the help popup (PuzzleHelpPanel, the PC template on platforms other
// than phones when one is set) through the popup stack and shows that content in it. A button
// without content logs "Puzzle Error - 设置了引导按钮，但是没有设置对应的引导内容", stays hidden
// and opens nothing. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace QvPuzzle {

class PuzzleHelpPanel;

class OnClickPuzzleHelp : public Engine::Behaviour {
    ENGINE_TYPE(OnClickPuzzleHelp, "QvPuzzle.OnClickPuzzleHelp", Engine::Behaviour)
public:
    /// The button's visible root.
    Engine::Ref<Engine::SceneObject> goParent;
    Engine::Ref<PuzzleHelpPanel> panelTemplate;
    /// Replaces `panelTemplate` on platforms other than phones when set.
    Engine::Ref<PuzzleHelpPanel> overrideTemplatePC;
    bool activeCloseButton = true;
    bool activeBgClick = true;
    Engine::EventList<> eventOnFadeout;
    /// The help content, given by the panel ("template" in data).
    Engine::Ref<Engine::SceneObject> template_;
    /// The help popup opened last.
    Engine::Ref<PuzzleHelpPanel> CurPanel;

    /// Stores the content; without one logs the error line and deactivates this object, otherwise
    /// activates it.
    void Init(Engine::SceneObject* tmpl);
    /// Opens the help popup with the content when this object is active in the scene and the
    /// component enabled; false otherwise (and, without content, with the error line), or when
    /// the popup cannot be opened.
    bool TryClickHelp();
    void OnClickHelp() { TryClickHelp(); }
    /// `panelTemplate`, or `overrideTemplatePC` when set and the platform is not a phone.
    PuzzleHelpPanel* GetTemplate() const;
    /// Hides the current window when it is CurPanel's.
    void CheckAndClose();
    /// Activates `goParent` when content is set.
    void Show();
    void Hide();
    /// Raises `eventOnFadeout`.
    void FadeOut() { eventOnFadeout.Invoke(); }

    static void Reflect(Engine::Reflector<OnClickPuzzleHelp>& r);
};

}  // namespace QvPuzzle
