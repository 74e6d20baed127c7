/*
 * Holds the process-wide table of registered types, which Register fills through Add and which
 * Find, Create and Types read. Descriptions are kept by pointer and their reflections are owned
 * here.
 */
#include "Engine/Core/TypeRegistry.h"

#include <map>
#include <string>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {

struct Registry {
    // The transparent comparator lets Find search with a string_view without building a
    // std::string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::vector<const TypeInfo*> ordered;
    std::vector<std::unique_ptr<ReflectionInfo>> reflections;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeRegistry::Add(const TypeInfo& info, std::unique_ptr<ReflectionInfo> reflection) {
    Registry& r = R();
    auto [it, added] = r.byName.emplace(info.fullName, &info);
    if (!added && it->second != &info) {
        Debug::LogError("TypeRegistry: two classes are named '" + info.fullName + "'; the first one stays");
        return;
    }
    // Taken before the move below empties the pointer. The raw pointer stays good as the vector
    // grows, since only the unique_ptr moves. Once set, it makes Register return early for this
    // type.
    info.reflection = reflection.get();
    r.reflections.push_back(std::move(reflection));
    r.ordered.push_back(&info);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    auto it = R().byName.find(fullName);
    return it == R().byName.end() ? nullptr : it->second;
}

Object* TypeRegistry::Create(std::string_view fullName) {
    const TypeInfo* info = Find(fullName);
    if (!info) {
        Debug::LogError("TypeRegistry: no type is named '" + std::string(fullName) + "'");
        return nullptr;
    }
    if (!info->create) {
        Debug::LogError("TypeRegistry: '" + info->fullName + "' cannot be created (abstract or without a default constructor)");
        return nullptr;
    }
    return info->create();
}

const std::vector<const TypeInfo*>& TypeRegistry::Types() { return R().ordered; }

}  // namespace Engine
