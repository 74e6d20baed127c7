#pragma once
// RuloPathRules: which cells a drag path may take. A piece of N (not iced, N >= 2) starts a path; the
// path grows through free hex neighbours of its head up to N cells (the start and N - 1 free cells),
// steps back when the cell before the head is entered again, and refuses everything else. While
// dragging, every cell left behind shows 1 and the head shows N - n + 1 for a path of n cells.
//
// Paths are lists of cells, the start first and the head last. Pure computations over the grid;
// nothing changes a cell. Main thread only.

#include <vector>

namespace Rulo {

class RuloElement;
class SObj_RuloLevel;

/// What entering a cell during a drag does.
enum class RuloPathStep {
    /// The cell joins the path as its new head.
    Add,
    /// The head leaves the path (the cell entered is the one before it).
    StepBack,
    /// Refused: the cell is no hex neighbour of the head (the head itself included).
    NotAround,
    /// Refused: the cell is in the path and is not the one before the head.
    InPath,
    /// Refused: the path is full, or the cell holds a piece or is a hole.
    Blocked,
};

/// What a release does.
enum class RuloPathRelease {
    /// Nothing to do: no path.
    None,
    /// The path is cancelled: released off the board, or over another free cell.
    Cancel,
    /// Released over a piece (the start included): the path stays until the drag's own end.
    Keep,
    /// Released on the head: the move is placed.
    Place,
};

struct RuloPathRules {
    /// A cell a drag may start on: present, not iced, showing 2 or more.
    static bool CanStart(const RuloElement* cell);
    /// The number the path's cell at `index` shows for a path of `length` cells started on `startNumber`:
    /// the head N - length + 1, every other cell 1 (a path of one shows N on its start).
    static int ShownNumber(int startNumber, int length, int index);
    /// The head's shown number.
    static int HeadNumber(int startNumber, int length) { return startNumber - length + 1; }
    /// What entering `cell` does to a non-empty `path` (see RuloPathStep); Blocked for an empty path
    /// or a null cell.
    static RuloPathStep OnEnter(const SObj_RuloLevel& level, const std::vector<RuloElement*>& path, const RuloElement* cell);
    /// What releasing over `cell` (nullptr: off the board, or no drag) does to `path`.
    static RuloPathRelease OnRelease(const std::vector<RuloElement*>& path, const RuloElement* cell);
};

}  // namespace Rulo
