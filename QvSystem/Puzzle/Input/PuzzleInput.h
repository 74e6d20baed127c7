#pragma once
// PuzzleInput: the service that owns the puzzle screens' action wrapper and switches input layers.
//
// The first instance() (or Load()) makes the object "QvPuzzle.PuzzleInput", kept across scene
// loads, and Init builds the PuzzleInputMap wrapper once per run (a later Init reuses it), makes it
// the current layer — so every map of the asset is enabled — and lists its maps in asset order.
//
// SwitchAction(tp) leaves exactly the maps of layer tp enabled. Its first call always applies; a
// later one applies only when tp differs from the layer last switched to, so a map enabled or
// disabled directly since then keeps its state when the same layer is asked for again. A value
// outside PuzzleInputType disables every map. Main thread only.

#include <vector>

#include "Engine/Core/Math.h"
#include "QvSystem/Puzzle/Input/PuzzleInputMap.h"
#include "QvSystem/Puzzle/Input/PuzzleInputType.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"

namespace QvPuzzle {

class PuzzleInput : public QvTool::Singleton_Dynamic<PuzzleInput> {
    ENGINE_TYPE(PuzzleInput, "QvPuzzle.PuzzleInput", QvTool::Singleton_Dynamic<PuzzleInput>)
public:
    /// The wrapper; nullptr before the first Init.
    static PuzzleInputMap* Controls() { return controls.get(); }
    /// Views of the wrapper's "Puzzle" and "Cursor" maps; the wrapper must exist.
    static PuzzleInputMap::PuzzleActions ActPuzzle() { return controls->Puzzle(); }
    static PuzzleInputMap::CursorActions ActCursor() { return controls->Cursor(); }

    /// The collection last enabled as a whole; the wrapper after Init.
    InputActionWrapper* curLayer() const { return mInput; }
    /// Disables the current collection (when set), stores `value` and enables it (when set).
    void SetCurLayer(InputActionWrapper* value);

    /// The asset's maps in asset order, filled by Init.
    std::vector<Engine::InputActionMap*> inputActions;
    /// The layer last switched to.
    PuzzleInputType curInputType = PuzzleInputType::Puzzle;

    /// Switches the layer (see above); reaching the service makes it when it does not exist.
    static void SwitchAction(PuzzleInputType tp);
    /// SwitchAction(tp), then pushes tp on the navigation stack.
    static void NavigateAction(PuzzleInputType tp);
    /// Pops the stack, then switches to its new top; with the stack left empty the layer stays.
    static void BackNavigateAction();
    /// Enables or disables `map`, only when its state differs.
    static void SetEnable(Engine::InputActionMap* map, bool enable);
    /// The "Cursor" map's "Move" value; zero while there is no wrapper (nothing is made).
    static Engine::Vector2 GetMoveValue();
    /// Nothing: a puzzle panel calls it when it is disabled.
    static void DoDefault() {}

    /// Set by the first SwitchAction.
    static inline bool IsInitAction = false;
    /// The stack of NavigateAction and BackNavigateAction.
    static inline std::vector<PuzzleInputType> navTypes;

    void Init() override;
    bool IsDontDestroy() override { return true; }

    /// Back to the state at start-up (tests): no wrapper, IsInitAction false, an empty stack.
    static void Reset();

private:
    static inline std::unique_ptr<PuzzleInputMap> controls;
    InputActionWrapper* mInput = nullptr;
};

}  // namespace QvPuzzle
