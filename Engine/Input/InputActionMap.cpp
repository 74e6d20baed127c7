/*
 * Owns a map's actions and its ordered binding list, and passes enabling and disabling on to the
 * actions. Enabled actions refer to bindings by index, so a change to the list has to reach their
 * state.
 */
#include "Engine/Input/InputActionMap.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputActionState.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

InputActionMap::InputActionMap(std::string mapName) : name(std::move(mapName)) {}

InputActionMap::~InputActionMap() = default;

InputAction& InputActionMap::AddAction(const std::string& actionName, InputActionType type) {
    auto action = std::make_unique<InputAction>(actionName, type);
    action->m_map = this;
    // The raw pointer stays good after the move below, since the action itself does not move.
    m_actionList.push_back(action.get());
    m_actions.push_back(std::move(action));
    return *m_actionList.back();
}

int InputActionMap::AddBinding(InputBinding binding) {
    m_bindings.push_back(std::move(binding));
    for (InputAction* action : m_actionList) {
        if (!action->enabled()) continue;
        // Sources index the binding list, so an enabled action builds them again.
        action->m_state->Disable(false);
        action->m_state->Enable();
    }
    return static_cast<int>(m_bindings.size()) - 1;
}

// Names are searched through before ids, so an action's name wins over another action's equal id.
InputAction* InputActionMap::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    for (InputAction* action : m_actionList)
        if (InputControl::NameMatches(action->name, nameOrId)) return action;
    for (InputAction* action : m_actionList)
        if (!action->id.empty() && InputControl::NameMatches(action->id, nameOrId)) return action;
    if (throwIfNotFound) throw ArgumentException("No action '" + nameOrId + "' in map '" + name + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    // Walks a copy, so the loop stays valid if actions are added to the map meanwhile; those are
    // not enabled by this call.
    for (InputAction* action : std::vector<InputAction*>(m_actionList)) action->Enable();
}

void InputActionMap::Disable() {
    // Disabling can run canceled callbacks, which may add actions; the copy keeps the loop valid.
    for (InputAction* action : std::vector<InputAction*>(m_actionList)) action->Disable();
}

bool InputActionMap::enabled() const {
    for (const InputAction* action : m_actionList)
        if (action->enabled()) return true;
    return false;
}

}  // namespace Engine
