#pragma once
// DataTable<T>: a holder of rows of the value type T, filled by scene and asset authors. Each use
// is a named subclass without members (`struct TableTheme : QvTool::DataTable<ThemeInfo> {};`),
// a reflected field of its holder, read as {"Rows": [...]}.
//
// Rows are values: the indexer copies a row out and Set copies one in. A table converted from a
// row array shares that array (changing a row through the table changes the array); copying a
// holder field (Instantiate) copies the rows. A holder without rows has Count 0 and tests false.
// Checked indexing: a bad index throws std::out_of_range. Main thread only.

#include <memory>
#include <stdexcept>
#include <vector>

#include "QvTools/_Editor/PropertyAttribute/RowTableTraits.h"

namespace QvTool {

template <class T>
class DataTable : public RowTableTag {
public:
    using RowList = std::vector<T>;

    std::shared_ptr<RowList> Rows;

    DataTable() = default;
    /// A holder around `rows` itself, not a copy.
    DataTable(std::shared_ptr<RowList> rows) : Rows(std::move(rows)) {}

    int Count() const { return Rows ? static_cast<int>(Rows->size()) : 0; }
    T operator[](int index) const { return RowsOrThrow().at(static_cast<std::size_t>(index)); }
    /// Replaces the row at `index`.
    void Set(int index, const T& row) { RowsOrThrow().at(static_cast<std::size_t>(index)) = row; }

    explicit operator bool() const { return Rows != nullptr; }
    /// The rows themselves (shared, not copied); nullptr when there are none.
    operator std::shared_ptr<RowList>() const { return Rows; }

private:
    RowList& RowsOrThrow() const {
        if (!Rows) throw std::out_of_range("DataTable has no rows");
        return *Rows;
    }
};

}  // namespace QvTool
