#pragma once
// _StaticJson: the base of every static table, a read-only grid of text cells addressed by
// (template id, column title). Table classes derive from StaticJson<T>; see there.
//
// A table reads "Json/<full name>" (Assets/Resources/Json/<full name>.json, or .txt), a text
//     {"1": {"name": "Fire", "power": "3"}, "2": {"name": "Ice", "power": "5"}}
// where every entry is a row named by its template id. Column 0 is "templateID" (the id itself);
// the first row's titles name columns 1, 2, ...; every row fills them by position, whatever its
// own titles. A row named "-1" is left out; cells a short row lacks stay none; cells beyond the
// first row's are dropped with a warning. A table class may instead fill itself (override
// ReadData(), then fill _DataArray, indexById and indexByKey, e.g. with _AddKeys).
//
// Reads log a warning naming the table's short name for an unknown id or title and give "" (or
// -1 for numbers). A table is filled once and never changes afterwards, so any thread may read it.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QvTools/Common/DataStructure/OrderedMap.h"

namespace QvTool {

class _StaticJson {
public:
    using Cell = std::optional<std::string>;

    virtual ~_StaticJson() = default;
    _StaticJson(const _StaticJson&) = delete;
    _StaticJson& operator=(const _StaticJson&) = delete;

    /// The cells, rows by columns; a cell never filled is none.
    std::vector<std::vector<Cell>> _DataArray;
    /// Template id to row index, in the order ids were added.
    OrderedMap<std::string, int> indexById;
    /// Column title to column index.
    OrderedMap<std::string, int> indexByKey;

    /// The table class's full name ("Rulo.ScoreTable").
    virtual std::string FullName() const = 0;
    /// The table's text form, which names its resource: the full name unless a class changes it.
    virtual std::string ToString() const { return FullName(); }

    /// The column of a title; -1 when absent.
    virtual int GetIdxByKey(const std::string& keyName) const;
    /// Fills the table from its resource "Json/" + ToString(); a missing resource logs
    /// "<path>   is null" and leaves the table empty.
    virtual void ReadData();
    /// Fills the table from a table text. A text that is not JSON, whose top value is not an
    /// object, or whose first row is missing or not an object logs an error (" obj or sub is
    /// null" for the latter) and keeps the previous state.
    virtual void ReadData(const std::string& json);
    /// Titles, then one line per row with its index and cells; also logged.
    virtual std::string Print();
    virtual std::string GetStr(const std::string& id, const std::string& title);
    /// The cell as an int: -1 for a none or empty cell, an unknown id or title, and (with a
    /// warning) a text that is no int.
    virtual int GetInt(const std::string& id, const std::string& title);
    /// The same for a float.
    virtual float GetFloat(const std::string& id, const std::string& title);
    /// The cell's text; "" (with the warning) for an unknown id or title and for a none cell.
    virtual std::string GetValue(const std::string& id, const std::string& title);

    /// The row of a template id; -1 when absent.
    int GetIdxByTemplateID(const std::string& id) const;
    /// The number of template ids.
    int Count() const { return static_cast<int>(indexById.size()); }
    /// Every template id, in row order.
    std::vector<std::string> allID() const;
    /// Maps keys[i] to column i, for tables that fill themselves.
    void _AddKeys(const std::vector<std::string>& keys);

    /// The resource text itself; "" and the "is null" error when it is missing. Also logged.
    std::string PrintText();
    /// Titles and rows with tab-separated cells; also logged.
    std::string PrintExcelLog();

    /// The table of class T, created and filled (ReadData) on first request and kept for the run.
    /// Safe from any thread.
    template <class T>
    static T& GetJsonData();

protected:
    _StaticJson() = default;

    /// The table class's name without its namespace, as warnings name it.
    std::string ShortName() const;

private:
    static _StaticJson* Find(const std::string& fullName);
    static _StaticJson& Adopt(std::unique_ptr<_StaticJson> table);
    static std::mutex& RegistryLock();
    bool LoadResourceText(std::string& text) const;
    // A cell read as a number, -1 when it is none, empty, or no number.
    template <class N, class Parse>
    N ParseCell(const std::string& id, const std::string& title, Parse parse);
};

template <class T>
T& _StaticJson::GetJsonData() {
    {
        std::lock_guard lock(RegistryLock());
        if (_StaticJson* found = Find(std::string(T::fullName))) return static_cast<T&>(*found);
    }
    // Filled outside the registry lock, so a table that reads another table while it fills cannot
    // deadlock; StaticJson<T> already makes sure each class is created once.
    auto table = std::make_unique<T>();
    table->ReadData();
    return static_cast<T&>(Adopt(std::move(table)));
}

}  // namespace QvTool
