#pragma once
// Selectable: the base of every interactive widget. It works out its state from pointer and
// selection events and shows that state on its target graphic; subclasses add what a press means.
//
// State (highest first): Disabled when not interactable (its own flag, or a CanvasGroup above it
// with interactable false up to one that ignores its parents), Pressed while the left button is
// held after a press on it, Selected while the event system has it selected, Highlighted while the
// pointer is over it, else Normal. The look follows `transition`:
//   ColorTint   fades the target graphic's tint to the state's colour over colors.fadeDuration
//               seconds of unscaled time (the graphic's own colour is left alone, so fades of it
//               still work);
//   SpriteSwap  shows the state's sprite of spriteState on the target Image (its own sprite when
//               the state has none);
//   Animation   reserved for animator triggers; shows nothing until the engine has animators;
//   None        shows nothing.
// A CanvasGroup change is seen within a frame. Pointer down with the left button selects it
// (unless its navigation mode is None). Moves (OnMove) hand the selection on by `navigation`.
// Every enabled selectable is in allSelectablesArray(), in the order they were enabled.
// Main thread only.

#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/UI/ColorBlock.h"
#include "Engine/UI/Navigation.h"
#include "Engine/UI/SpriteState.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Graphic;
class Image;

class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_TYPE(Selectable, "Engine.Selectable", UIBehaviour)
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    /// The graphic that shows the state; set to the Graphic on the same object when empty at Awake.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return m_interactable; }
    /// Changing it re-evaluates the state at once (Disabled shows without a fade).
    void SetInteractable(bool value);
    /// Its own flag and every CanvasGroup above it (up to one with ignoreParentGroups) allow it.
    bool IsInteractable() const;

    /// The target graphic as an Image (SpriteSwap); nullptr when it is none.
    Image* image() const;

    /// The state shown now.
    SelectionState currentSelectionState() const { return m_state; }

    /// Makes it the event system's selected object; does nothing without an event system or while
    /// the event system is inside a selection change.
    virtual void Select();

    /// The selectable a move that way reaches by `navigation` (see the class comment); nullptr when
    /// none. Automatic and the axis modes search allSelectablesArray() for the nearest interactable
    /// selectable, not in mode None, whose centre lies ahead of this one's edge in that direction.
    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();
    /// The nearest one ahead in a world direction (the search of Automatic mode).
    Selectable* FindSelectable(Vector3 worldDirection);

    /// Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectablesArray();
    static int allSelectableCount() { return static_cast<int>(allSelectablesArray().size()); }
    /// Forgets the registry (test fixtures; the scenes must be gone).
    static void Reset();

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    /// Fields "navigation", "transition", "colors", "spriteState", "targetGraphic", "interactable";
    /// bindable "Select", "SetInteractable".
    static void Reflect(Reflector<Selectable>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    bool hasSelection() const { return m_hasSelection; }

    /// Recomputes the state from the flags and shows it (a fade unless `instant`).
    void EvaluateAndTransition(bool instant = false);
    /// Shows `state` by the transition.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Hands the selection to `target` (nothing when it is null or inactive).
    void Navigate(AxisEventData& eventData, Selectable* target);

private:
    SelectionState ComputeState() const;
    void ShowTint(const Color& tint, bool instant);
    void AdvanceTint();

    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    bool m_registered = false;
    /// IsInteractable() as last seen, to notice CanvasGroup changes.
    bool m_groupsAllowed = true;
    SelectionState m_state = SelectionState::Normal;
    // The running tint fade, on unscaled time.
    Color m_tintFrom = Color::white();
    Color m_tintTo = Color::white();
    float m_tintElapsed = 0.0f;
    float m_tintDuration = 0.0f;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::Selectable::Transition, None, ColorTint, SpriteSwap, Animation)
ENGINE_ENUM_NAMES(Engine::Selectable::SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)
