/*
 * Compares a binding with a mask field by field, so an entirely empty mask matches every binding.
 */
#include "Engine/Input/InputBinding.h"

#include "Engine/Input/InputControl.h"

namespace Engine {

bool InputBinding::Matches(const InputBinding& mask) const {
    auto same = [](const std::string& wanted, const std::string& have) {
        return wanted.empty() || InputControl::NameMatches(wanted, have);
    };
    // Groups compare as one string: "A" does not match "A;B".
    return same(mask.name, name) && same(mask.id, id) && same(mask.path, path) && same(mask.groups, groups) &&
           same(mask.action, action);
}

}  // namespace Engine
