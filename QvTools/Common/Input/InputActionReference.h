#pragma once
// InputActionReference: an editor-set reference to an action of a named action asset, written
// {"path": "DefaultInputActions/UI/NavigateAll"} (asset, map, action) in object files.
//
// Assets are found by name among those registered with RegisterAsset: each is made on its first
// lookup and kept for the run, disabled; whoever uses a referenced action enables it. Lookups are
// made on each call, so a reference never dangles. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Reflector.h"
#include "Engine/Input/InputActionAsset.h"

namespace QvTool {

struct InputActionReference {
    std::string path;

    /// The action the path names; nullptr for an empty path, an unregistered asset or a missing
    /// map or action (an error line names the path, except for the empty one).
    Engine::InputAction* action() const;

    /// Makes `make` the source of the asset called `name`; a repeated name replaces the source
    /// (and drops the asset made from the old one).
    static void RegisterAsset(const std::string& name, std::function<std::unique_ptr<Engine::InputActionAsset>()> make);
    /// The registered asset of that name, made on first use; nullptr when none is registered.
    static Engine::InputActionAsset* FindAsset(const std::string& name);
    /// Destroys every asset made so far (tests); the registrations stay.
    static void Reset();

    /// Field "path".
    static void Reflect(Engine::Reflector<InputActionReference>& r);
};

}  // namespace QvTool
