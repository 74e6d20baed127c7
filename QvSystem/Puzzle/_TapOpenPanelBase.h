#pragma once
// _TapOpenPanelBase: a component that opens something on a left-button click (touch counts as
// left) or a submit; the level entry buttons derive from it. Main thread only.

#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"

namespace QvPuzzle {

class _TapOpenPanelBase : public Engine::Behaviour, public Engine::IPointerClickHandler, public Engine::ISubmitHandler {
    ENGINE_TYPE(_TapOpenPanelBase, "QvPuzzle._TapOpenPanelBase", Engine::Behaviour)
public:
    /// Run after the player or the puzzle closed the opened panel's window.
    std::function<void()> onCloseWindow;

    /// OnPointerClick() for the left button only.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// OnPointerClick().
    void OnSubmit(Engine::BaseEventData& eventData) override;
    /// What a click does; nothing here.
    virtual void OnPointerClick() {}

    /// Whether the buttons' log lines are on ("PuzzleFinishPanelLog" reads anything but 0, a
    /// missing parameter included).
    static bool IsLog();
};

}  // namespace QvPuzzle
