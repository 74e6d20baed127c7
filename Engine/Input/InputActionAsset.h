#pragma once
// An action asset: action maps and control schemes, usually read from JSON text (the format is
// in Engine/Input/README.md).
//
// Reading never throws. A text that is not JSON gives one error line and an empty asset; an
// unknown field, an unknown action type, interaction, processor or composite, or a binding that
// names no action of its map gives one error line naming the asset and the JSON path
// ("InputActionAsset \"PuzzleInputMap\": maps[1].bindings[3]: unknown action \"Mvoe\""), and the
// rest still loads (the faulty binding is left out; a faulty type reads as Value).
//
// Destroying the asset disables its actions silently. bindingMask and devices are stored for
// callers and never filter bindings. Lookups are case-insensitive. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputBinding.h"
#include "Engine/Input/InputControlScheme.h"

namespace Engine {

class InputDevice;

class InputActionAsset {
public:
    /// `source` names the asset in error lines when the text has no "name".
    static std::unique_ptr<InputActionAsset> FromJson(const std::string& json, const std::string& source = "");

    explicit InputActionAsset(std::string name = "");
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    std::string name;
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<InputDevice*>> devices;

    const std::vector<InputActionMap*>& actionMaps() const { return m_mapList; }
    const std::vector<InputControlScheme>& controlSchemes() const { return m_controlSchemes; }
    /// Every action of every map, in map order.
    std::vector<InputAction*> actions() const;
    /// Every binding of every map, in map order.
    std::vector<InputBinding> bindings() const;

    InputActionMap& AddActionMap(const std::string& name);
    void AddControlScheme(InputControlScheme scheme);

    /// By name or id. Not found: null, or ArgumentException when `throwIfNotFound`.
    InputActionMap* FindActionMap(const std::string& nameOrId, bool throwIfNotFound = false) const;
    /// "Map/Action", an action name (the first map that has it) or an action id.
    /// Not found: null, or ArgumentException when `throwIfNotFound`.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;
    /// The index of the scheme of that name; -1 when none has it.
    int FindControlSchemeIndex(const std::string& name) const;
    /// The first binding (in map order) that matches `mask` (InputBinding::Matches): its index
    /// in its map's bindings, and its action in `action`; -1 and null when none matches.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    bool Contains(const InputAction* action) const;

    /// Enables / disables every map.
    void Enable();
    void Disable();
    /// True when any action is enabled.
    bool enabled() const;

private:
    std::vector<std::unique_ptr<InputActionMap>> m_maps;
    std::vector<InputActionMap*> m_mapList;
    std::vector<InputControlScheme> m_controlSchemes;
};

}  // namespace Engine
