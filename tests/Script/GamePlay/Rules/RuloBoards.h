#pragma once
// Boards for the rule tests, the soak test and bench/board: small boards drawn as text, and the
// game's 37-cell endless board.
//
// A picture lists rows top to bottom, cells separated by spaces. Rows 2, 4, … are drawn half a cell
// right (indentFirstRow false), so a cell of an odd row touches columns c - 1 and c of the rows beside
// it, and a cell of an even row columns c and c + 1:
//     "#" hole   "." free   "5" a piece   "3*2" an ice 3 needing 2 hits   "4!" a bomb cell showing 4
// MakeBoard sets these as the design and starts a fresh game on it (ResetInfos(false)); Picture draws
// the run-time board the same way.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace RuloTest {

using Rulo::RuloElement;
using Rulo::RuloState;
using Rulo::SObj_RuloLevel;

inline std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

inline void SetDesign(RuloElement& cell, const std::string& token) {
    cell.state = RuloState::None;
    cell.stateParam = 1;
    if (token == "#") {
        cell.number = -1;
        return;
    }
    if (token == ".") {
        cell.number = 0;
        return;
    }
    cell.number = std::stoi(token);
    if (auto star = token.find('*'); star != std::string::npos) {
        cell.state = RuloState::Ice;
        cell.stateParam = std::stoi(token.substr(star + 1));
    } else if (token.back() == '!') {
        cell.state = RuloState::Bomb;
    }
}

inline std::unique_ptr<SObj_RuloLevel> MakeBoard(const std::vector<std::string>& rows) {
    auto level = std::make_unique<SObj_RuloLevel>();
    level->name = "TestBoard";
    level->row = static_cast<int>(rows.size());
    level->colume = 0;
    for (const std::string& row : rows) level->colume = std::max(level->colume, static_cast<int>(Tokens(row).size()));
    for (int r = 1; r <= level->row; ++r) {
        const std::vector<std::string> tokens = Tokens(rows[static_cast<std::size_t>(r - 1)]);
        for (int c = 1; c <= level->colume; ++c)
            SetDesign(*level->SetElement(r, c), c <= static_cast<int>(tokens.size()) ? tokens[static_cast<std::size_t>(c - 1)] : "#");
    }
    level->ResetInfos(false);
    return level;
}

inline std::string Token(const RuloElement& cell) {
    if (cell.IsInvalid()) return "#";
    std::string token = cell.Number() == 0 ? "." : std::to_string(cell.Number());
    if (cell.State() == RuloState::Ice) token += "*" + std::to_string(cell.StateParam());
    if (cell.State() == RuloState::Bomb) token += "!";
    return token;
}

inline std::vector<std::string> Picture(const SObj_RuloLevel& level) {
    std::vector<std::string> rows;
    for (int r = 1; r <= level.row; ++r) {
        std::string row;
        for (int c = 1; c <= level.colume; ++c) {
            const RuloElement* cell = level.GetElementSafe(r, c);
            row += (c > 1 ? " " : "") + (cell ? Token(*cell) : std::string("#"));
        }
        rows.push_back(row);
    }
    return rows;
}

inline RuloElement* At(const SObj_RuloLevel& level, int row, int col) { return level.GetElementSafe(row, col); }

inline std::vector<RuloElement*> Path(const SObj_RuloLevel& level, const std::vector<std::pair<int, int>>& places) {
    std::vector<RuloElement*> path;
    for (auto [r, c] : places) path.push_back(At(level, r, c));
    return path;
}

/// The endless board: 7 x 7, the 37 cells within hex distance 3 of (4, 4) free, the other 12 holes.
inline std::unique_ptr<SObj_RuloLevel> MakeEndlessBoard() {
    return MakeBoard({
        "# # . . . . #",
        "# . . . . . #",
        "# . . . . . .",
        ". . . . . . .",
        "# . . . . . .",
        "# . . . . . #",
        "# # . . . . #",
    });
}

}  // namespace RuloTest
