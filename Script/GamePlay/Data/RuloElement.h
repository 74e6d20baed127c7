#pragma once
// RuloElement: one cell of the game's hex board. It keeps two triples: the design one (`number`,
// `state`, `stateParam`, set by the level author and stored in the level asset) and the run-time one
// (`realNumber`, `realState`, `realStateParam`, what the running game plays with and what a saved
// board restores). Every caller goes through the accessors, which read the run-time triple while the
// game runs and the design triple while a level is edited. A design number of -1 is a hole: it reads
// -1 whatever its run-time number holds, so play can never make or unmake a hole.
//
// Content in a level text: "<number>|<state>|<stateParam>" of the run-time triple, e.g. the entry
// "305>>4|1|2" for a 4 under ice needing two more hits at row 3, colume 5; a hole writes nothing.
// Asset fields: "row", "colume", "number" (0), "state" (None, by number or name), "stateParam" (1).
// Pure value; main thread only.

#include <string>
#include <vector>

#include "QvSystem/Puzzle/BaseElement_Hex.h"
#include "Script/GamePlay/Data/RuloState.h"

namespace Rulo {

class RuloElement : public QvPuzzle::BaseElement_Hex {
public:
    int number = 0;
    RuloState state = RuloState::None;
    int stateParam = 1;

    int realNumber = 0;
    RuloState realState = RuloState::None;
    int realStateParam = 0;

    using BaseElement_Hex::BaseElement_Hex;
    using BaseElement::Deserialization;

    /// -1 for a hole, else the run-time number (the design number while editing).
    int Number() const;
    /// Writes the run-time number (the design number while editing); a hole still reads -1.
    void Number(int value);
    RuloState State() const;
    void State(RuloState value);
    int StateParam() const;
    void StateParam(int value);

    bool IsEmpty() const { return Number() == 0; }
    bool IsInvalid() const { return Number() == -1; }
    /// Not iced and showing 2 or more: a drag may start here.
    bool CanMove() const { return State() != RuloState::Ice && Number() > 1; }

    /// The design triple becomes the run-time triple.
    void Init();
    /// State, then StateParam.
    void SetState(RuloState value, int param);
    /// One hit (a merge, a blast or a revive clearing): returns the state before the hit. None: the
    /// piece goes; Bomb: a free plain cell; Ice: one hit less, the ice goes at 0 and the number stays.
    RuloState OnHit();

    /// "" for a hole, else "<realNumber>|<realState>|<realStateParam>".
    std::string OnSerialization() const override;
    /// Pieces 0, 1, 2 as the run-time triple. A hole logs and keeps its values; fewer than three
    /// pieces or a piece that is no integer log an error and change nothing (a whole saved board is
    /// checked before any cell is written, see RuloBoardText).
    void Deserialization(const std::vector<std::string>& infos) override;

    /// The level editor's label: "空" for a hole; else the number ("" for 0) and, with a state,
    /// "\n<state name>:<param>".
    std::string E_GetInfo() const;

    static void Reflect(Engine::Reflector<RuloElement>& r);
};

}  // namespace Rulo
