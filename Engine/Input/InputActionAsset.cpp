/*
 * Holds an asset's action maps and control schemes and finds maps, actions, schemes and bindings
 * in them. Maps are stored twice: m_maps owns them, and m_mapList keeps plain pointers in the same
 * order for the loops here to walk. Names are compared through InputControl::NameMatches, and
 * FindAction builds on FindActionMap and on the map's own FindAction. Enabling and disabling pass
 * the call on to each map.
 */
#include "Engine/Input/InputActionAsset.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Input/InputActionAssetReader.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& json, const std::string& source) {
    return InputActionAssetReader::Read(json, source);
}

InputActionAsset::InputActionAsset(std::string assetName) : name(std::move(assetName)) {}

InputActionAsset::~InputActionAsset() = default;

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> list;
    for (const InputActionMap* map : m_mapList) list.insert(list.end(), map->actions().begin(), map->actions().end());
    return list;
}

// Returns copies, so editing an entry does not change the map it came from; actions() returns
// pointers to the actions themselves.
std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> list;
    for (const InputActionMap* map : m_mapList) list.insert(list.end(), map->bindings().begin(), map->bindings().end());
    return list;
}

InputActionMap& InputActionAsset::AddActionMap(const std::string& mapName) {
    auto map = std::make_unique<InputActionMap>(mapName);
    map->m_asset = this;
    // The plain pointer is taken before the move empties map. The map stays at its heap address,
    // so the returned reference remains valid when either vector grows.
    m_mapList.push_back(map.get());
    m_maps.push_back(std::move(map));
    return *m_mapList.back();
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) { m_controlSchemes.push_back(std::move(scheme)); }

InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId, bool throwIfNotFound) const {
    // Names are tried in all maps before ids, so a map named "x" is found ahead of an earlier map
    // whose id is "x". Among equal names the first added wins.
    for (InputActionMap* map : m_mapList)
        if (InputControl::NameMatches(map->name, nameOrId)) return map;
    for (InputActionMap* map : m_mapList)
        if (!map->id.empty() && InputControl::NameMatches(map->id, nameOrId)) return map;
    if (throwIfNotFound) throw ArgumentException("No action map '" + nameOrId + "' in asset '" + name + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    // Only the first slash splits: "Player/Move/Fast" looks for the action "Move/Fast" in the map
    // "Player". Without a slash, the first map that has the action wins.
    if (std::size_t slash = nameOrId.find('/'); slash != std::string::npos) {
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
            found = map->FindAction(nameOrId.substr(slash + 1));
    } else {
        for (InputActionMap* map : m_mapList)
            if ((found = map->FindAction(nameOrId))) break;
    }
    if (!found && throwIfNotFound) throw ArgumentException("No action '" + nameOrId + "' in asset '" + name + "'");
    return found;
}

int InputActionAsset::FindControlSchemeIndex(const std::string& schemeName) const {
    for (std::size_t i = 0; i < m_controlSchemes.size(); ++i)
        if (InputControl::NameMatches(m_controlSchemes[i].name, schemeName)) return static_cast<int>(i);
    return -1;
}

// The returned index counts within the matching map's own list, not within the joined list of
// bindings(). When nothing matches, the result is -1 and action is null.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    for (const InputActionMap* map : m_mapList) {
        const std::vector<InputBinding>& list = map->bindings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].Matches(mask)) continue;
            // A part names its composite's action; the nearest composite above it tells.
            std::size_t owner = i;
            while (list[owner].isPartOfComposite && owner > 0) --owner;
            // With a composite at 2 and a match on its second part at 4, owner steps from 4 to 2;
            // the binding at 2 supplies the action, while 4 is returned.
            action = map->FindAction(list[owner].action);
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    // The search compares addresses, so an action of the same name in another asset does not
    // count.
    if (!action) return false;
    for (const InputActionMap* map : m_mapList)
        for (const InputAction* a : map->actions())
            if (a == action) return true;
    return false;
}

void InputActionAsset::Enable() {
    for (InputActionMap* map : std::vector<InputActionMap*>(m_mapList)) map->Enable();
}

void InputActionAsset::Disable() {
    // Walks a copy of the pointer list, because disabling can run canceled callbacks, and one that
    // adds a map would invalidate the iterators of m_mapList.
    for (InputActionMap* map : std::vector<InputActionMap*>(m_mapList)) map->Disable();
}

bool InputActionAsset::enabled() const {
    // One enabled map is enough, so the asset can read as enabled while other maps are off; an
    // asset without maps reads false.
    for (const InputActionMap* map : m_mapList)
        if (map->enabled()) return true;
    return false;
}

}  // namespace Engine
