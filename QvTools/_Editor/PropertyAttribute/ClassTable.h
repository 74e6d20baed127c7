#pragma once
// ClassTable<T>: a holder of rows of the class T, filled by scene and asset authors. Each use is a
// named subclass without members (`struct TableStep : QvTool::ClassTable<StepInfo> {};`), a
// reflected field of its holder, read as {"Rows": [...]}.
//
// Rows are handed out by reference: the indexer gives the row itself, and changes to it stay in
// the table. A table converted from a row array shares that array; copying a holder field
// (Instantiate) copies the rows. A holder without rows has Count 0 and tests false. Checked
// indexing: a bad index throws std::out_of_range. Main thread only.

#include <memory>
#include <stdexcept>
#include <vector>

#include "QvTools/_Editor/PropertyAttribute/RowTableTraits.h"

namespace QvTool {

template <class T>
class ClassTable : public RowTableTag {
public:
    using RowList = std::vector<T>;

    std::shared_ptr<RowList> Rows;

    ClassTable() = default;
    /// A holder around `rows` itself, not a copy.
    ClassTable(std::shared_ptr<RowList> rows) : Rows(std::move(rows)) {}

    int Count() const { return Rows ? static_cast<int>(Rows->size()) : 0; }
    T& operator[](int index) const {
        if (!Rows) throw std::out_of_range("ClassTable has no rows");
        return Rows->at(static_cast<std::size_t>(index));
    }

    explicit operator bool() const { return Rows != nullptr; }
    /// The rows themselves (shared, not copied); nullptr when there are none.
    operator std::shared_ptr<RowList>() const { return Rows; }
};

}  // namespace QvTool
