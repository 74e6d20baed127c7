#pragma once
// One binding of an action map: a control path for an action, or a composite and its parts.
//
// A composite binding has isComposite set and the composite's kind as its path ("1DAxis",
// "2DVector", "2DVector(mode=2)"); its part bindings follow it directly, each with
// isPartOfComposite set and the part's name ("negative", "up", ...; matched case-insensitively,
// a name used twice giving the part two controls). A plain binding has an empty name.
// `groups` names binding groups (";"-separated); they are stored and never filter anything.

#include <string>

namespace Engine {

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;  ///< e.g. "Tap" or "Press(behavior=2)"; "" for none
    std::string processors;    ///< e.g. "StickDeadzone(min=0.2)"; "" for none
    std::string groups;
    std::string action;        ///< the name of its action in the same map
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// True when each non-empty text field of `mask` (name, id, path, groups, action) equals
    /// this binding's, case-insensitively; the mask's empty fields match anything.
    bool Matches(const InputBinding& mask) const;
};

}  // namespace Engine
