/*
 * Makes instances of templates and adjusts them. The original comes from the Resources cache and
 * serves later instances too, so changes go only to the clone. ObjectFileReader::Build clones
 * first, adds the entry's own keys, components and children, and calls ApplyOverrides last. Object
 * keys in overrides change the clone at once, while component fields join the reader's queue and
 * wait for ApplyFields.
 */
#include "Engine/Scene/ObjectFileTemplate.h"

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/ObjectFileReader.h"
#include "Engine/Scene/Resources.h"

namespace Engine {
SceneObject* ObjectFileTemplate::Instantiate(const nlohmann::json& entry, Transform& parent, const std::string& pointer,
                                             ObjectFileErrors& errors) {
    // at() throws if the key is absent; Build calls this only for entries that contain it.
    const nlohmann::json& name = entry.at("template");
    const std::string at = ObjectFileErrors::Key(pointer, "template");
    if (!name.is_string()) {
        errors.Report(at, FieldJson::Expected("a resource path", name));
        return nullptr;
    }
    const std::string path = name.get<std::string>();
    std::string error;
    // A template that contains itself fails here: its path is still on the loading list, so
    // TryLoad gives an error instead of recursing without end.
    Object* found = Resources::TryLoad(path, error);
    if (!found) {
        errors.Report(at, error);
        return nullptr;
    }
    auto* original = dynamic_cast<SceneObject*>(found);
    if (!original) {
        errors.Report(at, "'" + path + "' is a " + found->GetType().fullName + ", not a template");
        return nullptr;
    }
    // Under an inactive parent the clone does not wake.
    SceneObject* clone = Engine::Instantiate(*original, &parent, false);
    if (clone) clone->name = original->name;
    return clone;
}

void ObjectFileTemplate::ApplyOverrides(SceneObject& instance, const nlohmann::json& overrides, const std::string& pointer,
                                        ObjectFileReader& reader, bool* heldActive) {
    ObjectFileErrors& errors = reader.errors();
    if (!overrides.is_object()) {
        errors.Report(pointer, FieldJson::Expected("an object of paths", overrides));
        return;
    }
    // Runs in the key order of the JSON object, which nlohmann::json sorts, so "" comes first.
    // Each path is looked up when its turn comes, so a name changed by an earlier override counts
    // for later paths.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& path = it.key();
        const std::string at = ObjectFileErrors::Key(pointer, path);
        Transform* found = path.empty() ? instance.transform() : instance.transform()->Find(path);
        if (!found) {
            errors.Report(at, "no object '" + path + "' in this instance of '" + instance.name + "'");
            continue;
        }
        if (!it->is_object()) {
            errors.Report(at, FieldJson::Expected("an object", *it));
            continue;
        }
        SceneObject& target = *found->sceneObject();
        // Only the instance's root may have its flag held back; objects below it take theirs
        // directly.
        reader.ApplyObjectKeys(target, *it, at, &target == &instance ? heldActive : nullptr);
        for (auto value = it->begin(); value != it->end(); ++value) {
            if (ObjectFileReader::IsObjectKey(value.key())) continue;
            const std::string valueAt = ObjectFileErrors::Key(at, value.key());
            const TypeInfo* type = TypeRegistry::Find(value.key());
            // A known type that is not a component leaves this null as well and gets the "has no"
            // message below.
            Component* component = type && type->IsSubclassOf(Component::StaticType()) ? target.GetComponent(*type) : nullptr;
            if (!type) errors.Report(valueAt, "neither an object key nor a known component type");
            else if (!component) errors.Report(valueAt, "'" + target.name + "' has no " + type->fullName);
            else if (!value->is_object()) errors.Report(valueAt, FieldJson::Expected("an object of fields", *value));
            else reader.ReadComponent(*component, *value, valueAt);
        }
    }
}

}  // namespace Engine
