/*
 * Keeps one set of action maps live per input layer by comparing the maps a layer wants with the
 * list Init took from the asset. Navigation adds a stack on top of SwitchAction, so Init must have
 * run before any switch.
 */
#include "QvSystem/Puzzle/Input/PuzzleInput.h"

#include <algorithm>

namespace QvPuzzle {

void PuzzleInput::SetCurLayer(InputActionWrapper* value) {
    if (mInput) mInput->Disable();
    mInput = value;
    if (mInput) mInput->Enable();
}

// Enabling the wrapper turns on maps of no single layer; the first SwitchAction narrows them.
void PuzzleInput::Init() {
    if (!controls) controls = std::make_unique<PuzzleInputMap>();
    SetCurLayer(controls.get());
    inputActions = controls->asset()->actionMaps();
}

void PuzzleInput::SwitchAction(PuzzleInputType tp) {
    PuzzleInput* service = instance();
    if (!service) return;
    // Without IsInitAction, a first request for Puzzle would match the default curInputType and
    // return with every map still enabled.
    if (IsInitAction && tp == service->curInputType) return;
    IsInitAction = true;
    service->curInputType = tp;
    std::vector<Engine::InputActionMap*> wanted;
    switch (tp) {
        case PuzzleInputType::Puzzle_Cursor:
            wanted = {controls->Cursor().Get(), controls->Puzzle().Get()};
            break;
        case PuzzleInputType::Puzzle:
            wanted = {controls->Puzzle().Get()};
            break;
    }
    for (Engine::InputActionMap* map : service->inputActions)
        SetEnable(map, std::find(wanted.begin(), wanted.end(), map) != wanted.end());
}

void PuzzleInput::NavigateAction(PuzzleInputType tp) {
    SwitchAction(tp);
    navTypes.push_back(tp);
}

void PuzzleInput::BackNavigateAction() {
    if (!navTypes.empty()) navTypes.pop_back();
    // With [Puzzle, Puzzle_Cursor] stacked, the pop leaves Puzzle, so only Cursor is turned off.
    if (!navTypes.empty()) SwitchAction(navTypes.back());
}

void PuzzleInput::SetEnable(Engine::InputActionMap* map, bool enable) {
    // Skipping an unchanged map leaves Puzzle, which both layers share, running through a switch.
    if (!map || map->enabled() == enable) return;
    if (enable) map->Enable();
    else map->Disable();
}

Engine::Vector2 PuzzleInput::GetMoveValue() {
    if (!controls) return Engine::Vector2::zero();
    return controls->Cursor().Move()->ReadValue<Engine::Vector2>();
}

void PuzzleInput::Reset() {
    controls.reset();
    IsInitAction = false;
    navTypes.clear();
}

}  // namespace QvPuzzle
