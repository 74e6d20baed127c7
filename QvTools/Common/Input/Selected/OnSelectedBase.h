#pragma once
// OnSelectedBase: the base of the selection looks. A gamepad moves a selection, a mouse hovers, a
// finger does neither: select and deselect change the look in every mode but Touch; hover (pointer
// enter and exit) only in KeyboardMouse. Made unselected unless its object is the current
// selection, and put back to unselected when disabled (not in Touch mode). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

class OnSelectedBase : public Engine::Behaviour,
                       public Engine::ISelectHandler,
                       public Engine::IDeselectHandler,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IMoveHandler,
                       public Engine::ISubmitHandler {
    ENGINE_TYPE(OnSelectedBase, "QvTool.OnSelectedBase", Engine::Behaviour)
public:
    /// Enabled, and the mode is not Touch.
    virtual bool IsEnable() const;
    /// Shows the selected look.
    virtual void OnSelect() = 0;
    /// Shows the unselected look.
    virtual void OnDeselect() = 0;
    /// KeyboardMouse mode only: _OnMouseEnter().
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData&) override {}
    void OnMove(Engine::AxisEventData&) override {}
    virtual void _OnMouseEnter() {}
    virtual void _OnMouseExit() {}
    void OnSubmit(Engine::BaseEventData&) override {}

    void OnSelect(Engine::BaseEventData& eventData) final;
    void OnDeselect(Engine::BaseEventData& eventData) final;
    void OnPointerExit(Engine::PointerEventData& eventData) final;

    /// Clears the selection when it is this object.
    void DoDeselect();

protected:
    void Start() override;
    void OnDisable() override;
    /// The creation step: unselected unless this object is the current selection.
    virtual void OnCreate();
};

}  // namespace QvTool
