#pragma once
// How DataTable<T> and ClassTable<T> (and the named tables derived from them) are read from and
// written to object files: {"Rows": [row, ...]}, each row by its own FieldTraits. A copy (as
// Instantiate makes) gets rows of its own; only conversions share them.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/FieldTraits.h"

namespace QvTool {
/// Marks the row-table holders for the field traits below.
struct RowTableTag {};
}  // namespace QvTool

namespace Engine {

template <class V>
    requires std::is_base_of_v<QvTool::RowTableTag, V>
struct FieldTraits<V> {
    using Rows = typename V::RowList;

    static void Copy(V& dst, const V& src, const RefRemap& remap) {
        if (!src.Rows) {
            dst.Rows = nullptr;
            return;
        }
        auto rows = std::make_shared<Rows>();
        FieldTraits<Rows>::Copy(*rows, *src.Rows, remap);
        dst.Rows = std::move(rows);
    }
    static void ToJson(const V& value, nlohmann::json& out) {
        out = nlohmann::json::object();
        if (value.Rows) FieldTraits<Rows>::ToJson(*value.Rows, out["Rows"]);
        else out["Rows"] = nullptr;
    }
    static bool FromJson(V& value, const nlohmann::json& in, std::string& error) {
        if (!in.is_object()) return error = FieldJson::Expected("an object", in), false;
        for (auto it = in.begin(); it != in.end(); ++it)
            if (it.key() != "Rows") return error = FieldJson::Nested("." + it.key(), "unknown field"), false;
        const auto rows = in.find("Rows");
        if (rows == in.end()) return true;
        if (rows->is_null()) {
            value.Rows = nullptr;
            return true;
        }
        auto read = std::make_shared<Rows>();
        std::string rowsError;
        if (!FieldTraits<Rows>::FromJson(*read, *rows, rowsError))
            return error = FieldJson::Nested(".Rows", rowsError), false;
        value.Rows = std::move(read);
        return true;
    }
};

}  // namespace Engine
