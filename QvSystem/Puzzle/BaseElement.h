#pragma once
// BaseElement: a cell of a grid level, addressed by a 1-based `row` and `colume`; its id is
// row x 100 + colume (fewer than 100 columns), its list index colume + C x (row - 1) - 1 in a grid of
// C columns.
//
// Cells are plain reflected values stored inside their level asset (fields "row", "colume"). A
// game's cell derives from it (or BaseElement_Hex), overrides the text hooks OnSerialization and
// Deserialization(infos) and, when it has fields of its own, lists them in its own
//     static void Reflect(Engine::Reflector<MyCell>& r) { BaseElement::Reflect(r); r.Field(...); }
// A derived cell that overrides Deserialization(infos) hides the other Deserialization overloads in
// its own scope; call them through BaseElement (the grid does).
//
// Level text of one cell: "<id>>><content>", the content's pieces separated by "|". An empty
// content leaves the cell out of the level text. Pure values; main thread only.

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Reflector.h"

namespace QvPuzzle {

class BaseElement {
public:
    static constexpr std::string_view SeparatorIdContent = ">>";
    static constexpr std::string_view SeparatorContents = "|";

    int row = 0;
    int colume = 0;

    BaseElement() = default;
    BaseElement(int r, int c) : row(r), colume(c) {}
    BaseElement(const BaseElement&) = default;
    BaseElement& operator=(const BaseElement&) = default;
    virtual ~BaseElement() = default;

    int id() const { return GetId(row, colume); }
    int rowIndex() const { return row - 1; }
    int columeIndex() const { return colume - 1; }

    static int GetId(int row, int colume) { return row * 100 + colume; }
    /// col = id mod 100, row = id / 100, both truncating (so also for negative ids).
    static void OutRowCol(int id, int& row, int& col);
    /// The 0-based row-major list index of (curRow, curCol) in a grid of `sumCol` columns.
    static int GetIndex(int curRow, int curCol, int sumCol) { return curCol + sumCol * (curRow - 1) - 1; }
    int GetIndex(int sumColume) const { return GetIndex(row, colume, sumColume); }

    /// Square adjacency: same row and columns one apart, or same column and rows one apart. False for
    /// null.
    virtual bool IsAround(const BaseElement* ele) const;
    /// Hook: the cell was mirrored; it already holds its new row and colume.
    virtual void OnFlip(bool rowFlip, bool colFlip);
    /// Stores (r, c) as the new row and colume, then calls OnRotate with the previous ones.
    virtual void Rotate(bool clockwise, int r, int c);
    /// Hook: the cell was turned; it already holds its new row and colume.
    virtual void OnRotate(bool clockwise, int preRow, int preCol);
    /// Hook: the cell's content text; "" (this class) leaves it out of the level text.
    virtual std::string OnSerialization() const;
    /// Hook: restores the cell from the pieces of its content (split on "|", empty pieces kept).
    virtual void Deserialization(const std::vector<std::string>& infos);

    // Position tests. They call the row axis left/right and the column axis top/down.
    bool IsOddNumberRow() const { return row % 2 != 0; }
    bool IsEven() const { return (row + colume) % 2 == 0; }
    bool IsLeft() const { return row == 1; }
    bool IsRight(int maxRow) const { return row == maxRow; }
    bool IsTop() const { return colume == 1; }
    bool IsDown(int maxCol) const { return colume == maxCol; }
    bool IsLeftTop() const { return row == 1 && colume == 1; }
    bool IsLeftDown(int maxCol) const { return row == 1 && colume == maxCol; }
    bool IsRightTop(int maxRow) const { return row == maxRow && colume == 1; }
    bool IsRightDown(int maxRow, int maxCol) const { return row == maxRow && colume == maxCol; }
    bool IsEdge(int maxRow, int maxCol) const { return row == 1 || colume == 1 || row == maxRow || colume == maxCol; }

    /// "3行7排" for row 3, colume 7.
    std::string ToLog() const;
    /// "(3,7)".
    std::string ToLog2() const;

    /// The cell's level-text entry "<id>>><content>"; "" when OnSerialization gives "".
    std::string Serialization() const;
    /// "|" followed by the value's text, for contents built value after value; "|" alone for no value.
    static std::string SerializationObject() { return std::string(SeparatorContents); }
    static std::string SerializationObject(std::string_view info) { return std::string(SeparatorContents) + std::string(info); }
    /// Numbers in their shortest culture-invariant form ("2.5", "-3").
    template <class V>
        requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
    static std::string SerializationObject(V info) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, info);
        return SerializationObject(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    }
    /// Splits one entry "<id>>><content>" (a third ">>" part is ignored). False, leaving `id` and
    /// `content` unchanged, when there is no ">>" or the id is not a decimal integer.
    static bool Deserialization(std::string_view text, int& id, std::string& content);
    /// Splits `contents` on "|" (empty pieces kept) and passes the pieces to Deserialization(infos).
    void Deserialization(std::string_view contents);

    /// `text` split on `separator`, empty pieces kept: "" gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

    /// Fields "row", "colume"; derived cells call it from their own Reflect.
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("row", &BaseElement::row).Field("colume", &BaseElement::colume);
    }
};

}  // namespace QvPuzzle

namespace Engine {

/// Cells are owned one by one (their addresses stay put while the list grows); a cell is read and
/// copied by its own reflected fields. A null cell is written as null and copied as null.
template <class S>
    requires std::is_base_of_v<QvPuzzle::BaseElement, S>
struct FieldTraits<std::unique_ptr<S>> {
    static void Copy(std::unique_ptr<S>& dst, const std::unique_ptr<S>& src, const RefRemap& remap) {
        if (!src) {
            dst.reset();
            return;
        }
        auto copy = std::make_unique<S>();
        FieldTraits<S>::Copy(*copy, *src, remap);
        dst = std::move(copy);
    }
    static void ToJson(const std::unique_ptr<S>& value, nlohmann::json& out) {
        if (value) FieldTraits<S>::ToJson(*value, out);
        else out = nullptr;
    }
    static bool FromJson(std::unique_ptr<S>& value, const nlohmann::json& in, std::string& error) {
        auto cell = std::make_unique<S>();
        if (!FieldTraits<S>::FromJson(*cell, in, error)) return false;
        value = std::move(cell);
        return true;
    }
};

}  // namespace Engine
