/*
 * Holds a cell's id arithmetic, square adjacency, empty default hooks and level-text conversion.
 * Writing goes from Serialization through the OnSerialization hook. Reading takes two steps: the
 * static Deserialization separates id from content, then the string overload splits the content
 * and hands the pieces to the virtual hook.
 */
#include "QvSystem/Puzzle/BaseElement.h"

#include <cstdlib>

namespace QvPuzzle {

void BaseElement::OutRowCol(int id, int& row, int& col) {
    // Id 307 gives col 7 and row 3; a column of 100 or more would carry into the row.
    col = id % 100;
    row = id / 100;
}

bool BaseElement::IsAround(const BaseElement* ele) const {
    if (!ele) return false;
    // The cell itself lands here with a distance of 0, so it is not its own neighbour.
    if (ele->row == row) return std::abs(ele->colume - colume) == 1;
    if (ele->colume == colume) return std::abs(ele->row - row) == 1;
    return false;
}

void BaseElement::OnFlip(bool, bool) {}

void BaseElement::Rotate(bool clockwise, int r, int c) {
    const int preRow = row;
    const int preCol = colume;
    row = r;
    colume = c;
    OnRotate(clockwise, preRow, preCol);
}

void BaseElement::OnRotate(bool, int, int) {}

std::string BaseElement::OnSerialization() const { return {}; }

void BaseElement::Deserialization(const std::vector<std::string>&) {}

std::string BaseElement::ToLog() const { return std::to_string(row) + "行" + std::to_string(colume) + "排"; }

std::string BaseElement::ToLog2() const { return "(" + std::to_string(row) + "," + std::to_string(colume) + ")"; }

std::string BaseElement::Serialization() const {
    std::string content = OnSerialization();
    if (content.empty()) return {};
    return std::to_string(id()) + std::string(SeparatorIdContent) + content;
}

bool BaseElement::Deserialization(std::string_view text, int& id, std::string& content) {
    const std::size_t split = text.find(SeparatorIdContent);
    if (split == std::string_view::npos) return false;
    const std::string_view idText = text.substr(0, split);
    int parsed = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), parsed);
    // from_chars stops at the first character that is not part of the number, so the end test is
    // what rejects "12a". The outputs are written only after this check: "307>>a|b>>x" gives id
    // 307 and content "a|b".
    if (idText.empty() || error != std::errc() || end != idText.data() + idText.size()) return false;
    std::string_view rest = text.substr(split + SeparatorIdContent.size());
    // Anything after a second ">>" is not part of the content.
    rest = rest.substr(0, rest.find(SeparatorIdContent));
    id = parsed;
    content = std::string(rest);
    return true;
}

void BaseElement::Deserialization(std::string_view contents) { Deserialization(Split(contents, SeparatorContents)); }

std::vector<std::string> BaseElement::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at `start` again and again without advancing, so the loop
    // below would not end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace QvPuzzle
