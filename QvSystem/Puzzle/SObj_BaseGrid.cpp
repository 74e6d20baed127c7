/*
 * Holds the shared coordinate maths and level-text reading of grid levels, with empty transforms
 * that derived grids override. A grid without overrides can therefore be given any transform and
 * stays unchanged.
 */
#include "QvSystem/Puzzle/SObj_BaseGrid.h"

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/BaseElement.h"

namespace QvPuzzle {

void SObj_BaseGrid::FlipMap(bool, bool) {}
void SObj_BaseGrid::RotateClockwise() {}
void SObj_BaseGrid::RotateAntiClockwise() {}
void SObj_BaseGrid::RotateReverse() {}
void SObj_BaseGrid::E_Save() {}
void SObj_BaseGrid::CheckList() {}

// Turns a 1-based cell in place through r and c. In a grid of 2 rows and 3 columns, (1, 3) goes
// clockwise to (3, 2) and anticlockwise to (1, 1).
void SObj_BaseGrid::ClacRotateRowCol(bool clockwise, int& r, int& c, bool afterRotateGrid) const {
    const int preR = r;
    const int preC = c;
    if (clockwise) {
        // After the swap the old row count sits in `colume`, so both settings of the flag give the
        // same result.
        const int rows = afterRotateGrid ? colume : row;
        r = preC;
        c = rows - preR + 1;
    } else {
        const int cols = afterRotateGrid ? row : colume;
        r = cols - preC + 1;
        c = preR;
    }
}

void SObj_BaseGrid::Reflect(Engine::Reflector<SObj_BaseGrid>& r) {
    r.Field("row", &SObj_BaseGrid::row).Field("colume", &SObj_BaseGrid::colume);
}

// All or nothing: one bad piece discards the entries already read, so a caller never gets part of
// a level. Piece numbers in the error count from 0.
bool SObj_BaseGrid::ParseLevelText(std::string_view text, std::vector<TextEntry>& entries) const {
    entries.clear();
    const std::vector<std::string> pieces = BaseElement::Split(text, "@");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TextEntry entry;
        if (BaseElement::Deserialization(pieces[i], entry.id, entry.content)) {
            entries.push_back(std::move(entry));
            continue;
        }
        Engine::Debug::LogError(GetType().name + " '" + name + "': level text piece " + std::to_string(i) + " '" + pieces[i] +
                                    "' is malformed, no cell changed\n" + std::string(text),
                                this);
        entries.clear();
        return false;
    }
    return true;
}

void SObj_BaseGrid::LogUnknownId(int id, std::string_view text) {
    Engine::Debug::LogError("解析id " + std::to_string(id) + "失败，请检查关卡是否对应 \n" + std::string(text));
}

}  // namespace QvPuzzle
