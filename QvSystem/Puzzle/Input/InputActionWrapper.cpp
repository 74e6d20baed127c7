/*
 * Owns one input action asset and passes collection calls on to it. Dispose empties the pointer,
 * and the forwarding methods test it on each call, falling back to an empty result or no action.
 * FindMap and FindIn serve the constructors of derived wrappers, which resolve their maps and
 * actions once the base has loaded the asset.
 */
#include "QvSystem/Puzzle/Input/InputActionWrapper.h"

#include "Engine/Core/Exceptions.h"

namespace QvPuzzle {

InputActionWrapper::InputActionWrapper(const char* json) : m_asset(Engine::InputActionAsset::FromJson(json)) {}

InputActionWrapper::~InputActionWrapper() = default;

void InputActionWrapper::Dispose() { m_asset.reset(); }

std::optional<Engine::InputBinding> InputActionWrapper::bindingMask() const {
    // After Dispose this reads the same as an asset with no mask set.
    return m_asset ? m_asset->bindingMask : std::nullopt;
}

void InputActionWrapper::SetBindingMask(std::optional<Engine::InputBinding> mask) {
    if (m_asset) m_asset->bindingMask = std::move(mask);
}

std::optional<std::vector<Engine::InputDevice*>> InputActionWrapper::devices() const {
    return m_asset ? m_asset->devices : std::nullopt;
}

void InputActionWrapper::SetDevices(std::optional<std::vector<Engine::InputDevice*>> devices) {
    if (m_asset) m_asset->devices = std::move(devices);
}

std::vector<Engine::InputControlScheme> InputActionWrapper::controlSchemes() const {
    return m_asset ? m_asset->controlSchemes() : std::vector<Engine::InputControlScheme>{};
}

bool InputActionWrapper::Contains(const Engine::InputAction* action) const {
    return m_asset && m_asset->Contains(action);
}

std::vector<Engine::InputAction*> InputActionWrapper::actions() const {
    return m_asset ? m_asset->actions() : std::vector<Engine::InputAction*>{};
}

void InputActionWrapper::Enable() {
    if (m_asset) m_asset->Enable();
}

void InputActionWrapper::Disable() {
    if (m_asset) m_asset->Disable();
}

std::vector<Engine::InputBinding> InputActionWrapper::bindings() const {
    return m_asset ? m_asset->bindings() : std::vector<Engine::InputBinding>{};
}

Engine::InputAction* InputActionWrapper::FindAction(const std::string& actionNameOrId, bool throwIfNotFound) const {
    if (!m_asset) {
        // Keeps the caller's choice between exception and nullptr valid even after Dispose.
        if (throwIfNotFound)
            throw Engine::ArgumentException("No action '" + actionNameOrId + "': the asset is disposed");
        return nullptr;
    }
    return m_asset->FindAction(actionNameOrId, throwIfNotFound);
}

int InputActionWrapper::FindBinding(const Engine::InputBinding& bindingMask, Engine::InputAction*& action) const {
    // Cleared first so that the caller's old pointer does not survive when there is no asset to
    // search.
    action = nullptr;
    return m_asset ? m_asset->FindBinding(bindingMask, action) : -1;
}

Engine::InputActionMap* InputActionWrapper::FindMap(const char* name) const {
    // Needs a live asset, as it is dereferenced without a test; the true argument asks for an
    // exception instead of nullptr.
    return m_asset->FindActionMap(name, true);
}

Engine::InputAction* InputActionWrapper::FindIn(Engine::InputActionMap* map, const char* name) {
    return map->FindAction(name, true);
}

const Engine::InputControlScheme& InputActionWrapper::Scheme(int& index, const char* name) const {
    // A found index, say 2, is kept in the caller's variable and skips the name search next time;
    // a result of -1 leaves it unset, so the next call searches again.
    if (index == -1) index = m_asset ? m_asset->FindControlSchemeIndex(name) : -1;
    if (index < 0) throw Engine::ArgumentException(std::string("No control scheme '") + name + "'");
    return m_asset->controlSchemes()[static_cast<std::size_t>(index)];
}

}  // namespace QvPuzzle
