#pragma once
// PuzzleConnectPoint: a lattice point of a square grid, the top-left corner of cell (row, col): its
// right neighbour is (row, col + 1) and the point below it (row + 1, col). Id = row x 100 + col.
// Plain value, any thread.

#include <string>

namespace QvPuzzle {

class PuzzleConnectPoint {
public:
    int row = 0;
    int col = 0;

    virtual ~PuzzleConnectPoint() = default;

    int Id() const { return GetId(row, col); }
    static int GetId(int row, int col) { return row * 100 + col; }
    void Init(int r, int c) {
        row = r;
        col = c;
    }
    /// "(row,col)".
    virtual std::string ToString() const { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }
};

}  // namespace QvPuzzle
