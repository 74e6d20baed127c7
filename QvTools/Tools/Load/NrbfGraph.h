#pragma once
// The objects of one binary object file, by object id, as the reader found them. Nothing here is
// an instance of a class the file names: classes are a name with member values, and codecs pick
// the values of the shape they expect through the checked lookups below, which throw NrbfError
// when the file holds something else.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace QvTool {

/// A member or array element: none, a primitive, or the id of an object of the graph.
struct NrbfValue {
    enum class Kind { Null, Int32, Int64, Reference };
    Kind kind = Kind::Null;
    std::int64_t number = 0;  ///< Int32, Int64
    std::int32_t id = 0;      ///< Reference
};

struct NrbfClass {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<NrbfValue> values;  ///< one per member name

    /// Throws unless the members are exactly `names`, in that order.
    void RequireMembers(std::initializer_list<std::string_view> names) const;
    /// The member's value, which must be of `kind` (Null is accepted for Reference). Throws when the
    /// class has no such member or it holds another kind.
    const NrbfValue& Member(std::string_view memberName, NrbfValue::Kind kind) const;
};

using NrbfArray = std::vector<NrbfValue>;

class NrbfGraph {
public:
    using Object = std::variant<std::string, NrbfClass, NrbfArray>;

    std::int32_t rootId = 0;
    std::map<std::int32_t, Object> objects;

    /// The object `id` as a string, a class whose name `matches`, or an array; throws NrbfError
    /// when there is no such object or it is of another kind.
    const std::string& String(std::int32_t id) const;
    const NrbfClass& Class(std::int32_t id, bool (*matches)(std::string_view)) const;
    const NrbfArray& Array(std::int32_t id) const;

    /// What the root is, for messages: "a string", "an array" or "class <name>".
    std::string RootDescription() const;

private:
    const Object& Find(std::int32_t id) const;
};

}  // namespace QvTool
