/*
 * Checked lookups over a decoded object graph: a codec starts at the root, picks member values by
 * name and kind, and follows reference ids to strings, classes or arrays. A lookup throws
 * NrbfError when the graph holds something else. The strings, classes, arrays and values come back
 * as references into the graph, which must outlive them.
 */
#include "QvTools/Tools/Load/NrbfGraph.h"

#include <algorithm>

#include "QvTools/Tools/Load/NrbfFormat.h"

namespace QvTool {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw NrbfError("binary object file: " + what); }

}  // namespace

void NrbfClass::RequireMembers(std::initializer_list<std::string_view> names) const {
    if (!std::ranges::equal(memberNames, names)) Fail("class " + name + " has unexpected members");
}

const NrbfValue& NrbfClass::Member(std::string_view memberName, NrbfValue::Kind kind) const {
    const auto it = std::ranges::find(memberNames, memberName);
    if (it == memberNames.end()) Fail("class " + name + " lacks member " + std::string(memberName));
    // The index found among the names also fits `values`, as the reader stores one value per
    // member name; code that fills an NrbfClass itself must keep the two equally long.
    const NrbfValue& value = values[it - memberNames.begin()];
    const bool nullReference = kind == NrbfValue::Kind::Reference && value.kind == NrbfValue::Kind::Null;
    // Null passes for Reference alone, so a caller asking for one must test for Kind::Null before
    // using `id`.
    if (value.kind != kind && !nullReference) Fail("member " + std::string(memberName) + " of " + name + " has the wrong type");
    return value;
}

// References are resolved here, not while reading, since a record may refer to an object written
// later; an id that no record defined shows up only now.
const NrbfGraph::Object& NrbfGraph::Find(std::int32_t id) const {
    const auto it = objects.find(id);
    if (it == objects.end()) Fail("reference to missing object " + std::to_string(id));
    return it->second;
}

const std::string& NrbfGraph::String(std::int32_t id) const {
    const auto* text = std::get_if<std::string>(&Find(id));
    if (!text) Fail("object " + std::to_string(id) + " is not a string");
    return *text;
}

const NrbfClass& NrbfGraph::Class(std::int32_t id, bool (*matches)(std::string_view)) const {
    const auto* record = std::get_if<NrbfClass>(&Find(id));
    if (!record) Fail("object " + std::to_string(id) + " is not a class");
    if (!matches(record->name)) Fail("object " + std::to_string(id) + " is of unexpected class " + record->name);
    return *record;
}

const NrbfArray& NrbfGraph::Array(std::int32_t id) const {
    const auto* items = std::get_if<NrbfArray>(&Find(id));
    if (!items) Fail("object " + std::to_string(id) + " is not an array");
    return *items;
}

std::string NrbfGraph::RootDescription() const {
    const Object& root = Find(rootId);
    if (std::holds_alternative<std::string>(root)) return "a string";
    if (std::holds_alternative<NrbfArray>(root)) return "an array";
    return "class " + std::get<NrbfClass>(root).name;
}

}  // namespace QvTool
