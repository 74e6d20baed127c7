/*
 * Keeps a table of live actions by serial and steps the enabled ones in creation order. The table
 * holds plain pointers and never deletes an action, so an entry must be erased before its action's
 * memory goes. Update, DevicesChanged and Reset walk the same table.
 */
#include "Engine/Input/InputActionSystem.h"

#include <map>
#include <vector>

#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputActionState.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

struct Registry {
    unsigned long nextSerial = 1;
    std::map<unsigned long, InputAction*> actions;  // by serial, so in creation order
    unsigned long updates = 0;
};

// Never destroyed: actions owned by statics may die after any other static of this file.
Registry& registry() {
    static Registry* instance = new Registry;
    return *instance;
}

}  // namespace

void InputActionSystem::Update() {
    Registry& r = registry();
    ++r.updates;
    // Serials are copied first because callbacks run by a step may add or erase entries, which a
    // direct walk would not survive. An action first enabled during the loop waits for the next
    // update.
    std::vector<unsigned long> enabled;
    for (auto& [serial, action] : r.actions)
        if (action->enabled()) enabled.push_back(serial);
    for (unsigned long serial : enabled) {
        auto it = r.actions.find(serial);
        if (it == r.actions.end()) continue;
        it->second->m_state->Step();
    }
}

void InputActionSystem::DevicesChanged() {
    for (auto& [serial, action] : registry().actions)
        if (action->enabled()) action->m_state->Resolve();
}

unsigned long InputActionSystem::updateCount() { return registry().updates; }

void InputActionSystem::Reset() {
    // Disabling with false runs no callbacks, so the map can be walked directly. Entries,
    // nextSerial and updates are kept.
    for (auto& [serial, action] : registry().actions)
        if (action->enabled()) action->m_state->Disable(false);
    onActionStarted.Clear();
    defaultButtonPressPoint = 0.5f;
    buttonReleaseThreshold = 0.75f;
    defaultTapTime = 0.2f;
    defaultDeadzoneMin = 0.125f;
    defaultDeadzoneMax = 0.925f;
}

unsigned long InputActionSystem::Register(InputAction& action) {
    Registry& r = registry();
    const unsigned long serial = r.nextSerial++;
    r.actions.emplace(serial, &action);
    return serial;
}

void InputActionSystem::Unregister(unsigned long serial) { registry().actions.erase(serial); }

bool InputActionSystem::IsAlive(unsigned long serial) { return registry().actions.count(serial) != 0; }

double InputActionSystem::Now() { return Time::realtimeSinceStartup; }

}  // namespace Engine
