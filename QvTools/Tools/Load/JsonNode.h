#pragma once
// JsonNode: one value read by LenientJsonReader, with object members in the order of the text.
//
// Every value also has a text form, which is what save records and tables keep: a string's
// decoded content, a number or boolean as written ("1.50", "true"), "" for null, and the source
// text of an array or object as written.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QvTool {

class JsonNode {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    // Declared here and defaulted below the class: defaulted in place, clang 14 would build them
    // while std::pair<std::string, JsonNode> is still incomplete (std::optional<JsonNode> asks).
    JsonNode();
    ~JsonNode();
    JsonNode(const JsonNode&);
    JsonNode(JsonNode&&) noexcept;
    JsonNode& operator=(const JsonNode&);
    JsonNode& operator=(JsonNode&&) noexcept;

    Kind kind = Kind::Null;
    std::string text;
    std::vector<JsonNode> items;                             ///< an array's values
    std::vector<std::pair<std::string, JsonNode>> members;  ///< an object's entries, in text order

    bool IsObject() const { return kind == Kind::Object; }
    /// The value of the last member named `name` (a later duplicate wins); nullptr when there is
    /// none or this is not an object.
    const JsonNode* Find(std::string_view name) const;
};

inline JsonNode::JsonNode() = default;
inline JsonNode::~JsonNode() = default;
inline JsonNode::JsonNode(const JsonNode&) = default;
inline JsonNode::JsonNode(JsonNode&&) noexcept = default;
inline JsonNode& JsonNode::operator=(const JsonNode&) = default;
inline JsonNode& JsonNode::operator=(JsonNode&&) noexcept = default;

}  // namespace QvTool
