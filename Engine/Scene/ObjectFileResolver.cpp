/*
 * Translates between JSON references and live objects, in both directions. Resolve takes "ref"
 * through FindPath and "asset" through Resources, and a scene object found either way goes through
 * Pick to suit the field's type, unless the reference names a component itself. Write tries a path
 * under the file's roots first and a resource path second. Both directions follow m_scene, which
 * must match the file, or written paths would not lead back to their objects.
 */
#include "Engine/Scene/ObjectFileResolver.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"

namespace Engine {
namespace {

/// `object`, or the component of `wanted` it carries, as a field of type `wanted` takes it. `what`
/// names it in errors, `kind` says what it is ("a scene object", "a template").
Object* Pick(SceneObject& object, const TypeInfo& wanted, const std::string& what, const char* kind, std::string& error) {
    // True for SceneObject and its bases, so a field of such a base type gets the object itself
    // and not one of its components.
    if (SceneObject::StaticType().IsSubclassOf(wanted)) return &object;
    if (wanted.IsSubclassOf(Component::StaticType())) {
        if (Component* component = object.GetComponent(wanted)) return component;
        error = what + " has no " + wanted.fullName;
        return nullptr;
    }
    error = what + " is " + kind + ", not a " + wanted.fullName;
    return nullptr;
}

// Stops at the first key outside the list, so a misspelled "component" is an error instead of
// being quietly ignored.
bool HasOnly(const nlohmann::json& value, std::initializer_list<const char*> keys, std::string& error) {
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (std::find_if(keys.begin(), keys.end(), [&it](const char* k) { return it.key() == k; }) != keys.end()) continue;
        error = "unknown key '" + it.key() + "' in a reference";
        return false;
    }
    return true;
}

}  // namespace

Object* ObjectFileResolver::Resolve(const nlohmann::json& value, const TypeInfo& wanted, std::string& error) {
    const bool isRef = value.is_object() && value.contains("ref");
    const bool isAsset = value.is_object() && value.contains("asset");
    // Equal means neither key or both. {"ref": "A", "asset": "B"} gives true on both sides and is
    // refused, as is a value that is not an object.
    if (isRef == isAsset) {
        error = FieldJson::Expected("a reference {\"ref\": ...} or {\"asset\": ...}", value);
        return nullptr;
    }
    if (isAsset) {
        const nlohmann::json& path = value.at("asset");
        if (!HasOnly(value, {"asset"}, error)) return nullptr;
        if (!path.is_string()) return error = FieldJson::Expected("a resource path", path), nullptr;
        Object* found = Resources::TryLoad(path.get<std::string>(), error);
        if (!found) return nullptr;
        const std::string what = "'" + path.get<std::string>() + "'";
        if (auto* root = dynamic_cast<SceneObject*>(found)) return Pick(*root, wanted, what, "a template", error);
        if (!found->GetType().IsSubclassOf(wanted)) return error = what + " is a " + found->GetType().fullName + ", not a " + wanted.fullName, nullptr;
        return found;
    }
    if (!HasOnly(value, {"ref", "component"}, error)) return nullptr;
    const nlohmann::json& path = value.at("ref");
    if (!path.is_string()) return error = FieldJson::Expected("a path", path), nullptr;
    // Also guards FindPath, which takes m_roots.front() for anything but a scene.
    if (m_roots.empty()) return error = "a data asset has no objects to refer to; name assets with {\"asset\": ...}", nullptr;
    SceneObject* object = FindPath(path.get<std::string>());
    const std::string what = "'" + path.get<std::string>() + "'";
    if (!object) return error = "no object " + what + " in this file", nullptr;
    auto component = value.find("component");
    if (component == value.end()) return Pick(*object, wanted, what, "a scene object", error);
    if (!component->is_string()) return error = FieldJson::Expected("a component type name", *component), nullptr;
    const TypeInfo* type = TypeRegistry::Find(component->get<std::string>());
    if (!type || !type->IsSubclassOf(Component::StaticType()))
        return error = "unknown component type '" + component->get<std::string>() + "'", nullptr;
    Component* found = object->GetComponent(*type);
    if (!found) return error = what + " has no " + type->fullName, nullptr;
    return found;
}

SceneObject* ObjectFileResolver::FindPath(const std::string& path) const {
    if (!m_scene) {
        SceneObject* root = m_roots.front();
        if (path.empty()) return root;
        Transform* found = root->transform()->Find(path);
        return found ? found->sceneObject() : nullptr;
    }
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    // Root names may repeat. For "Board/Cell" a first "Board" without "Cell" is passed over and
    // the next "Board" is tried; a bare "Board" gives the first one.
    for (SceneObject* root : m_roots) {
        if (root->name != first) continue;
        if (rest.empty()) return root;
        if (Transform* found = root->transform()->Find(rest)) return found->sceneObject();
    }
    return nullptr;
}

SceneObject* ObjectFileResolver::FileRootOf(const SceneObject& object) const {
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (std::find(m_roots.begin(), m_roots.end(), t->sceneObject()) != m_roots.end()) return t->sceneObject();
    return nullptr;
}

nlohmann::json ObjectFileResolver::Write(const Object& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    // A component is located by the object that carries it. A target that is neither a component
    // nor a scene object gives null here and is looked up in Resources below.
    const SceneObject* object = component ? component->sceneObject() : dynamic_cast<const SceneObject*>(&target);
    if (const SceneObject* root = object ? FileRootOf(*object) : nullptr) {
        std::string path;
        // Climbs from the object to the root, putting each name in front and leaving the root's
        // own name out. For Cell under Row under the root Board this makes "Cell", then
        // "Row/Cell"; a scene then adds "Board/" in front. The root itself gives "" in a template
        // and "Board" in a scene.
        for (const Transform* t = object->transform(); t->sceneObject() != root; t = t->parent())
            path = t->name() + (path.empty() ? "" : "/" + path);
        if (m_scene) path = root->name + (path.empty() ? "" : "/" + path);
        nlohmann::json ref = {{"ref", path}};
        if (component) ref["component"] = component->GetType().fullName;
        return ref;
    }
    const std::string asset = Resources::PathOf(target);
    // Without a path in this file or in Resources the reference is written as JSON null.
    return asset.empty() ? nlohmann::json() : nlohmann::json{{"asset", asset}};
}

}  // namespace Engine
