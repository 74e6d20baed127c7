/*
 * Turns a text path into a live action through a registry shared by all references. RegisterAsset
 * stores a factory, FindAsset builds the asset on first use and keeps it, and Reset destroys the
 * built assets but keeps the factories. Pointers from action() therefore end with a Reset, while
 * the same path resolves again afterwards.
 */
#include "QvTools/Common/Input/InputActionReference.h"

#include <map>

#include "Engine/Core/Debug.h"

namespace QvTool {
namespace {

struct Entry {
    std::function<std::unique_ptr<Engine::InputActionAsset>()> make;
    std::unique_ptr<Engine::InputActionAsset> asset;
};

std::map<std::string, Entry, std::less<>>& Registry() {
    // Built on the first call, so assets can be registered even during static initialisation.
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

}  // namespace

Engine::InputAction* InputActionReference::action() const {
    // An empty path means no action chosen and is not logged as an error.
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    Engine::InputActionAsset* asset = slash == std::string::npos ? nullptr : FindAsset(path.substr(0, slash));
    // The first slash splits the path: "A/B/C" asks asset "A" for "B/C".
    Engine::InputAction* found = asset ? asset->FindAction(path.substr(slash + 1)) : nullptr;
    if (!found) Engine::Debug::LogError("InputActionReference: no action \"" + path + "\"");
    return found;
}

void InputActionReference::RegisterAsset(const std::string& name,
                                         std::function<std::unique_ptr<Engine::InputActionAsset>()> make) {
    // Registering a name again destroys the asset already built under it.
    Registry()[name] = Entry{std::move(make), nullptr};
}

Engine::InputActionAsset* InputActionReference::FindAsset(const std::string& name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) return nullptr;
    Entry& entry = found->second;
    // A factory that returned nothing is tried again on the next lookup.
    if (!entry.asset && entry.make) entry.asset = entry.make();
    return entry.asset.get();
}

void InputActionReference::Reset() {
    for (auto& [name, entry] : Registry()) entry.asset.reset();
}

void InputActionReference::Reflect(Engine::Reflector<InputActionReference>& r) {
    r.Field("path", &InputActionReference::path);
}

}  // namespace QvTool
