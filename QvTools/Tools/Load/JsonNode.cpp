/*
 * Searches object members from the back, so the latest duplicate is met first.
 */
#include "QvTools/Tools/Load/JsonNode.h"

namespace QvTool {

const JsonNode* JsonNode::Find(std::string_view name) const {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

}  // namespace QvTool
