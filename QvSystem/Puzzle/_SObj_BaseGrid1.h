#pragma once
// _SObj_BaseGrid1<T>: a grid level holding its cells of type T (a default-constructible BaseElement).
//
// `elements` ("elements" in the asset) keeps the cells in the order they were added; each cell is
// owned on its own, so cell pointers stay valid while the list grows (SetElement appends during flips,
// turns and play). The list may hold fewer cells than row x colume, duplicates and cells outside the
// rectangle; only the first cell of each id inside the rectangle is reachable. `dictLink` is the id
// lookup, a run-time cache (never stored or copied): rebuilt by any lookup that finds it empty, and
// cleared by flips, turns and CheckList; code that removes cells from `elements` clears it too.
//
// Lookups outside the rectangle, of absent cells or unknown ids give nullptr; only
// GetElement(row, col), GetElementWithIndex and SetElement create cells (whatever the coordinates).
// Element arguments may be null: queries then give nothing. Pointers returned stay valid until the
// cell is removed (CheckList) or the level is destroyed. Main thread only.
//
// Level text: the entries of the present cells with non-empty content, row-major, joined by "@"
// ("" when there are none), e.g. "101>>5|0|1@102>>0|0|1". Deserialization reads every entry
// before it changes anything (see there).

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "QvSystem/Puzzle/AroundElements.h"
#include "QvSystem/Puzzle/BaseElement.h"
#include "QvSystem/Puzzle/ElementPos.h"
#include "QvSystem/Puzzle/SObj_BaseGrid.h"

namespace QvPuzzle {

template <class T>
class _SObj_BaseGrid1 : public SObj_BaseGrid {
    static_assert(std::is_base_of_v<BaseElement, T> && std::is_default_constructible_v<T>,
                  "grid cells derive from BaseElement and have a parameterless constructor");

public:
    static constexpr std::string_view SeparatorElement = "@";

    std::vector<std::unique_ptr<T>> elements;
    mutable std::unordered_map<int, T*> dictLink;

    int EleCount() const override { return static_cast<int>(elements.size()); }

    /// Builds the lookup (OnInit, then OnInitEnd) unless it holds any entry.
    void InitDict() const {
        if (!dictLink.empty()) return;
        OnInit();
        OnInitEnd();
    }
    /// Adds every cell inside the rectangle under its id, the first cell of an id winning. The lookup
    /// is a cache, so building it is allowed on a const level.
    virtual void OnInit() const {
        for (const auto& ele : elements) {
            if (!ele || !Inside(ele->row, ele->colume)) continue;
            dictLink.try_emplace(ele->id(), ele.get());
        }
    }
    virtual void OnInitEnd() const {}

    /// The existing square neighbours: offsets (-1,0), (+1,0), (0,+1), (0,-1), in this order. Held
    /// in place, so a query allocates nothing; a level that reshapes its neighbourhood overrides this.
    virtual AroundElements<T> GetAround(const T* ele) const {
        AroundElements<T> list;
        if (!ele) return list;
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}})
            if (T* found = GetElement(ele, dr, dc)) list.push_back(found);
        return list;
    }
    /// GetAround's cells as a list.
    std::vector<T*> GetAroundElements(const T* ele) const {
        const AroundElements<T> around = GetAround(ele);
        return std::vector<T*>(around.begin(), around.end());
    }
    virtual T* GetElement(const T* ele, int rowAdd, int colAdd) const {
        return ele ? GetElementSafe(ele->row + rowAdd, ele->colume + colAdd) : nullptr;
    }
    /// The cell of that id from the lookup, or nullptr; creates nothing.
    virtual T* GetElement(int id) const { return GetElementSafe(id); }
    /// The cell at (row, col); when absent, SetElement creates it.
    virtual T* GetElement(int row, int col) {
        if (T* found = GetElementSafe(GetId(row, col))) return found;
        return SetElement(row, col);
    }
    virtual T* GetUpElement(const T* source) const { return GetElement(source, -1, 0); }
    virtual T* GetDownElement(const T* source) const { return GetElement(source, 1, 0); }
    virtual T* GetRightElement(const T* source) const { return GetElement(source, 0, 1); }
    virtual T* GetLeftElement(const T* source) const { return GetElement(source, 0, -1); }
    /// The cell with that id, or a new one at (row, col) added to the lookup and appended.
    virtual T* SetElement(int row, int col) {
        const int id = GetId(row, col);
        if (T* found = GetElementSafe(id)) return found;
        auto created = std::make_unique<T>();
        created->row = row;
        created->colume = col;
        T* cell = created.get();
        dictLink[id] = cell;
        elements.push_back(std::move(created));
        return cell;
    }
    /// GetElement(index / colume + 1, index mod colume + 1); nullptr for a grid without columns.
    virtual T* GetElementWithIndex(int index) {
        if (colume <= 0) return nullptr;
        return GetElement(index / colume + 1, index % colume + 1);
    }
    virtual void RemoveElement(int row, int col) {
        (void)row;
        (void)col;
    }
    /// Calls the cell's OnFlip; it already holds its new coordinates.
    virtual void OnElementFlip(T* ele, bool rowFlip, bool colFlip) { ele->OnFlip(rowFlip, colFlip); }
    virtual void OnFlipElementsDone(bool rowFlip, bool colFlip) {
        (void)rowFlip;
        (void)colFlip;
    }
    virtual void OnRatateDone(bool clockwise) { (void)clockwise; }

    /// The cell of that id from the lookup, or nullptr.
    T* GetElementSafe(int id) const {
        InitDict();
        auto it = dictLink.find(id);
        return it == dictLink.end() ? nullptr : it->second;
    }
    /// nullptr outside 1..row x 1..colume; otherwise GetElementSafe(GetId(row, col)).
    T* GetElementSafe(int row, int col) const { return Inside(row, col) ? GetElementSafe(GetId(row, col)) : nullptr; }

    static void GetOffser(const T& e1, const T& e2, int& row, int& col) {
        row = e1.row - e2.row;
        col = e1.colume - e2.colume;
    }

    /// The existing cells of that row, columns 1 to colume in order.
    std::vector<T*> GetRowElements(int row) const {
        std::vector<T*> list;
        for (int c = 1; c <= colume; ++c)
            if (T* found = GetElementSafe(row, c)) list.push_back(found);
        return list;
    }
    /// The existing cells of that column, rows 1 to row in order.
    std::vector<T*> GetColumeElements(int col) const {
        std::vector<T*> list;
        for (int r = 1; r <= row; ++r)
            if (T* found = GetElementSafe(r, col)) list.push_back(found);
        return list;
    }
    std::vector<T*> GetTopElements() const { return GetRowElements(1); }
    std::vector<T*> GetDownElements() const { return GetRowElements(row); }
    std::vector<T*> GetLeftElements() const { return GetColumeElements(1); }

    // SECTION shape forms over cells of this grid (positions: ElementPos)
    /// For each cell, this grid's cell at the cell's place in the shape moved to row 1 and column 1;
    /// nullptr entries (kept) where the grid has none.
    std::vector<T*> Normalize(const std::vector<T*>& list) const {
        std::vector<T*> out;
        if (list.empty()) return out;
        int minRow = list.front()->row, minCol = list.front()->colume;
        for (const T* ele : list) {
            minRow = std::min(minRow, ele->row);
            minCol = std::min(minCol, ele->colume);
        }
        for (const T* ele : list) out.push_back(GetElement(ele, 1 - minRow, 1 - minCol));
        return out;
    }
    std::vector<T*> NormalizeRotate90(const std::vector<T*>& list) const { return GetElements(ElementPos::NormalizeRotate90(list)); }
    std::vector<T*> NormalizeRotate180(const std::vector<T*>& list) const { return GetElements(ElementPos::NormalizeRotate180(list)); }
    std::vector<T*> NormalizeFlipX(const std::vector<T*>& list) const { return GetElements(ElementPos::NormalizeFlipX(list)); }
    std::vector<T*> NormalizeFlipY(const std::vector<T*>& list) const { return GetElements(ElementPos::NormalizeFlipY(list)); }
    /// This grid's existing cells at those positions, in order; absent ones left out.
    std::vector<T*> GetElements(const std::vector<ElementPos>& list) const {
        std::vector<T*> out;
        for (const ElementPos& p : list)
            if (T* found = GetElementSafe(p.row, p.col)) out.push_back(found);
        return out;
    }
    static std::optional<std::vector<ElementPos::Map>> CompareShape(const std::vector<T*>& list1, const std::vector<T*>& list2) {
        return ElementPos::CompareEqual(list1, list2);
    }
    /// width = the column span, height = the row span; 0 and 0 for an empty list.
    static void CalcWidthAndHeight(const std::vector<T*>& list, int& width, int& height) {
        width = height = 0;
        if (list.empty()) return;
        int minRow = list.front()->row, maxRow = minRow, minCol = list.front()->colume, maxCol = minCol;
        for (const T* ele : list) {
            minRow = std::min(minRow, ele->row);
            maxRow = std::max(maxRow, ele->row);
            minCol = std::min(minCol, ele->colume);
            maxCol = std::max(maxCol, ele->colume);
        }
        width = maxCol - minCol + 1;
        height = maxRow - minRow + 1;
    }
    std::vector<T*> GetRightElements() const { return GetColumeElements(colume); }
    /// The cells of `elements`, in list order, on row 1 or `row` or colume 1 or `colume`.
    std::vector<T*> GetEdgeElements() const {
        std::vector<T*> list;
        for (const auto& ele : elements)
            if (ele && (ele->row == 1 || ele->row == row || ele->colume == 1 || ele->colume == colume)) list.push_back(ele.get());
        return list;
    }

    /// Visits every position row-major (creating absent cells), gives each its mirrored coordinates and
    /// calls OnElementFlip; then clears the lookup and calls OnFlipElementsDone. Both flags false: nothing.
    void FlipMap(bool flipRow, bool flipCol) override {
        if (!flipRow && !flipCol) return;
        const int rows = row;
        const int cols = colume;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                // The lookup keeps the old ids during the walk, so each position is visited once.
                T* ele = GetElement(r, c);
                if (flipRow) ele->row = GetFlipRow(ele->row);
                if (flipCol) ele->colume = GetFlipColume(ele->colume);
                OnElementFlip(ele, flipRow, flipCol);
            }
        }
        dictLink.clear();
        OnFlipElementsDone(flipRow, flipCol);
    }
    void RotateClockwise() override {
        const int rows = row;
        const int cols = colume;
        for (int c = 1; c <= cols; ++c)
            for (int k = 1; k <= rows; ++k) GetElement(rows - k + 1, c)->Rotate(true, c, k);
        OnRotateSwitchRowCol(true);
    }
    void RotateAntiClockwise() override {
        const int rows = row;
        const int cols = colume;
        for (int k = 1; k <= cols; ++k) {
            const int c = cols - k + 1;
            for (int r = 1; r <= rows; ++r) GetElement(r, c)->Rotate(false, k, r);
        }
        OnRotateSwitchRowCol(false);
    }
    void RotateReverse() override { FlipMap(true, true); }
    /// Creates every position of the rectangle, removes the cells past the counts, rebuilds the lookup.
    void CheckList() override {
        for (int r = 1; r <= row; ++r)
            for (int c = 1; c <= colume; ++c) SetElement(r, c);
        dictLink.clear();
        std::erase_if(elements, [this](const std::unique_ptr<T>& ele) { return !ele || ele->row > row || ele->colume > colume; });
        InitDict();
    }

    /// The level text of the grid (see the file comment); creates no cell.
    std::string Serialization() const {
        std::string text;
        for (int r = 1; r <= row; ++r)
            for (int c = 1; c <= colume; ++c) text += SerializationElement(GetElementSafe(GetId(r, c)));
        if (!text.empty()) text.erase(0, 1);
        return text;
    }
    /// "@" followed by the cell's entry; "" for null or an empty entry.
    std::string SerializationElement(const T* ele) const {
        if (!ele) return {};
        std::string entry = ele->Serialization();
        if (entry.empty()) return {};
        return std::string(SeparatorElement) + entry;
    }
    /// Restores the cells named by a level text. Every entry is read first: on a malformed one (no
    /// ">>", an id that is not a decimal integer, an empty piece, the empty text) an error is logged,
    /// no cell changes and the result is false. Then each named cell gets its content; an id that no
    /// cell has logs a line and is skipped. Cells the text does not name keep what they hold.
    bool Deserialization(std::string_view text) {
        std::vector<TextEntry> entries;
        if (!ParseLevelText(text, entries)) return false;
        for (const TextEntry& entry : entries) {
            T* cell = GetElementSafe(entry.id);
            if (!cell) {
                LogUnknownId(entry.id, text);
                continue;
            }
            static_cast<BaseElement&>(*cell).Deserialization(std::string_view(entry.content));
        }
        return true;
    }

    /// Field "elements"; derived levels list theirs after calling it.
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("elements", &_SObj_BaseGrid1::elements);
    }

protected:
    bool Inside(int r, int c) const { return r >= 1 && r <= row && c >= 1 && c <= colume; }

    /// Swaps the counts, clears the lookup and calls OnRatateDone.
    void OnRotateSwitchRowCol(bool clockwise) {
        std::swap(row, colume);
        dictLink.clear();
        OnRatateDone(clockwise);
    }
};

}  // namespace QvPuzzle
