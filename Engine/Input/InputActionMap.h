#pragma once
// A named set of actions and their bindings, enabled and disabled together.
//
// The map owns its actions; pointers to them stay valid for the map's life. Names and ids are
// looked up case-insensitively. A binding added while actions are enabled binds at once: the
// map's enabled actions start over from Waiting, silently.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputBinding.h"

namespace Engine {

class InputActionAsset;

class InputActionMap {
public:
    explicit InputActionMap(std::string name = "");
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    std::string name;
    std::string id;

    /// Its asset; null for a standalone map.
    InputActionAsset* asset() const { return m_asset; }
    /// In the order they were added.
    const std::vector<InputAction*>& actions() const { return m_actionList; }
    const std::vector<InputBinding>& bindings() const { return m_bindings; }

    /// Adds an action (disabled) and returns it. A name already used is allowed but only the
    /// first action of a name is found by name.
    InputAction& AddAction(const std::string& name, InputActionType type = InputActionType::Value);
    /// Appends a binding for the action its `action` field names; returns its index.
    int AddBinding(InputBinding binding);

    /// By name or id. Not found: null, or ArgumentException when `throwIfNotFound`.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;

    /// Enables / disables every action of the map (see InputAction::Enable and Disable).
    void Enable();
    void Disable();
    /// True when any of its actions is enabled.
    bool enabled() const;

private:
    friend class InputActionAsset;
    friend struct InputActionState;

    InputActionAsset* m_asset = nullptr;
    std::vector<std::unique_ptr<InputAction>> m_actions;
    std::vector<InputAction*> m_actionList;
    std::vector<InputBinding> m_bindings;
};

}  // namespace Engine
