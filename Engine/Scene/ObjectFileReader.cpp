/*
 * Builds live object trees from JSON entries and collects error lines for what does not fit. Build
 * recurses through BuildChildren, while components from "components" lists and from template
 * overrides both end up in ReadComponent, which queues their fields for ApplyFields. The queue
 * points into the JSON instead of copying it, so the document must stay alive and unchanged from
 * the first Build to the end of ApplyFields. After a problem, reading goes on with the next key or
 * entry.
 */
#include "Engine/Scene/ObjectFileReader.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/ObjectFileTemplate.h"

namespace Engine {
namespace {

// ApplyOverrides in ObjectFileTemplate takes a key outside this list for a component type name,
// and a key inside it passes without a report, so a new key here also needs its branch in
// ApplyObjectKeys.
constexpr std::array<std::string_view, 5> kObjectKeys = {"name", "active", "layer", "tag", "transform"};

// "overrides" counts as known only beside "template"; on a plain object it is reported as unknown,
// and Build does not apply it.
bool IsEntryKey(std::string_view key, bool instance) {
    return ObjectFileReader::IsObjectKey(key) || key == "components" || key == "children" || (instance && (key == "template" || key == "overrides"));
}

/// Reads a plain value through its FieldTraits; false after an error line.
template <class V>
bool ReadValue(V& out, const nlohmann::json& in, const std::string& pointer, ObjectFileErrors& errors) {
    std::string error;
    if (FieldTraits<V>::FromJson(out, in, error)) return true;
    errors.ReportField(pointer, error);
    return false;
}

}  // namespace

bool ObjectFileReader::IsObjectKey(std::string_view key) {
    return std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end();
}

ObjectFileReader::~ObjectFileReader() {
    if (SceneObject* staging = m_staging.Get()) DestroyImmediate(staging);
}

Transform& ObjectFileReader::Staging() {
    if (!m_staging) {
        SceneObject* staging = SceneObject::Create("Template Staging");
        // Must be inactive before the first clone goes under it, or that clone would wake.
        staging->SetActive(false);
        m_staging = staging;
    }
    return *m_staging->transform();
}

SceneObject* ObjectFileReader::Build(const nlohmann::json& entry, Transform* parent, const std::string& pointer,
                                     const std::string& defaultName, bool* heldActive) {
    if (!entry.is_object()) {
        m_errors.Report(pointer, FieldJson::Expected("an object", entry));
        return nullptr;
    }
    const bool instance = entry.contains("template");
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!IsEntryKey(it.key(), instance)) m_errors.Report(ObjectFileErrors::Key(pointer, it.key()), "unknown key");

    bool held = true;
    // Without a target for the flag, ApplyObjectKeys would call SetActive, and "active": true
    // would wake the root in the middle of pass 1. When the caller passes none, the flag goes to
    // this local and is dropped.
    if (!parent && !heldActive) heldActive = &held;
    SceneObject* object = nullptr;
    if (instance) {
        object = ObjectFileTemplate::Instantiate(entry, parent ? *parent : Staging(), pointer, m_errors);
        if (!object) return nullptr;
        // Under the staging object the clone can be active itself without being awake. Its flag is
        // saved, then it is switched off, and only then detached: detached first, it could become
        // an active root and wake. An "active" key in the entry replaces the saved flag below.
        if (!parent) {
            *heldActive = object->activeSelf();
            object->SetActive(false);
            object->transform()->SetParent(nullptr, false);
        }
    } else {
        object = SceneObject::Create(defaultName);
        // Held inactive before any component exists, so that nothing wakes while the file loads.
        if (parent) object->transform()->SetParent(parent, false);
        else object->SetActive(false);
    }
    // The order decides who wins. Overrides run last, so their paths can reach children added by
    // this entry, and their fields are queued behind those of "components" and written later. For
    // a plain root, *heldActive is written only if the file has "active"; otherwise it keeps the
    // caller's value.
    ApplyObjectKeys(*object, entry, pointer, parent ? nullptr : heldActive);
    if (auto it = entry.find("components"); it != entry.end()) AddComponents(*object, *it, ObjectFileErrors::Key(pointer, "components"));
    if (auto it = entry.find("children"); it != entry.end()) BuildChildren(*object, *it, ObjectFileErrors::Key(pointer, "children"));
    if (auto it = entry.find("overrides"); instance && it != entry.end())
        ObjectFileTemplate::ApplyOverrides(*object, *it, ObjectFileErrors::Key(pointer, "overrides"), *this, parent ? nullptr : heldActive);
    return object;
}

// Absent keys leave the object as it is, so a template clone keeps the template's own values.
void ObjectFileReader::ApplyObjectKeys(SceneObject& object, const nlohmann::json& entry, const std::string& pointer,
                                       bool* heldActive) {
    if (auto it = entry.find("name"); it != entry.end()) ReadValue(object.name, *it, ObjectFileErrors::Key(pointer, "name"), m_errors);
    if (auto it = entry.find("tag"); it != entry.end()) ReadValue(object.tag, *it, ObjectFileErrors::Key(pointer, "tag"), m_errors);
    if (auto it = entry.find("layer"); it != entry.end()) {
        const std::string at = ObjectFileErrors::Key(pointer, "layer");
        int layer = 0;
        if (ReadValue(layer, *it, at, m_errors)) {
            // An out-of-range layer is dropped, not clamped: 32 gives an error line and the object
            // keeps the layer it had.
            if (layer < 0 || layer > 31) m_errors.Report(at, "a layer is 0 to 31, not " + std::to_string(layer));
            else object.layer = layer;
        }
    }
    if (auto it = entry.find("active"); it != entry.end()) {
        bool active = true;
        if (ReadValue(active, *it, ObjectFileErrors::Key(pointer, "active"), m_errors)) {
            if (heldActive) *heldActive = active;
            else object.SetActive(active);
        }
    }
    if (auto it = entry.find("transform"); it != entry.end())
        ApplyTransform(*object.transform(), *it, ObjectFileErrors::Key(pointer, "transform"));
}

void ObjectFileReader::ApplyTransform(Transform& transform, const nlohmann::json& values, const std::string& pointer) {
    if (!values.is_object()) {
        m_errors.Report(pointer, FieldJson::Expected("an object {\"position\", \"rotation\", \"scale\"}", values));
        return;
    }
    // Walks the keys present instead of looking up the three known ones, so that a misspelled key
    // is reported. Parts that are absent or unreadable keep their current values.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string at = ObjectFileErrors::Key(pointer, it.key());
        if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale") {
            m_errors.Report(at, "unknown key");
            continue;
        }
        Vector3 v;
        if (!ReadValue(v, it.value(), at, m_errors)) continue;
        if (it.key() == "position") transform.SetLocalPosition(v);
        else if (it.key() == "rotation") transform.SetLocalEulerAngles(v);
        else transform.SetLocalScale(v);
    }
}

void ObjectFileReader::AddComponents(SceneObject& object, const nlohmann::json& list, const std::string& pointer) {
    if (!list.is_array()) {
        m_errors.Report(pointer, FieldJson::Expected("an array", list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string at = ObjectFileErrors::Index(pointer, i);
        const std::string typeAt = ObjectFileErrors::Key(at, "type");
        if (!entry.is_object()) {
            m_errors.Report(at, FieldJson::Expected("an object {\"type\": ...}", entry));
            continue;
        }
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            m_errors.Report(typeAt, type == entry.end() ? "missing: a component names its type" : FieldJson::Expected("a type name", *type));
            continue;
        }
        const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
        if (!info || !info->IsSubclassOf(Component::StaticType())) {
            m_errors.Report(typeAt, (info ? "not a component type: '" : "unknown type '") + type->get<std::string>() + "'");
            continue;
        }
        Component* component = nullptr;
        // An object already has its transform, so an entry naming that type, or a base of it that
        // still is a transform, fills in the existing one instead of adding a second. A type more
        // derived than the current transform goes on to the branches below.
        if (info->IsSubclassOf(Transform::StaticType()) && object.transform()->GetType().IsSubclassOf(*info)) {
            component = object.transform();
        } else if (!info->create) {
            m_errors.Report(typeAt, "'" + info->fullName + "' cannot be created (abstract, or no default constructor)");
        } else {
            component = object.AddComponent(*info);
        }
        if (component) ReadComponent(*component, entry, at);
    }
}

void ObjectFileReader::BuildChildren(SceneObject& object, const nlohmann::json& list, const std::string& pointer) {
    if (!list.is_array()) {
        m_errors.Report(pointer, FieldJson::Expected("an array", list));
        return;
    }
    // A child that cannot be built has already reported why, so its null result is ignored and its
    // siblings still load. No heldActive is passed: a child's flag is applied at once, since an
    // inactive ancestor keeps it from waking.
    for (std::size_t i = 0; i < list.size(); ++i)
        Build(list[i], object.transform(), ObjectFileErrors::Index(pointer, i), "New Game Object");
}

void ObjectFileReader::ReadComponent(Component& component, const nlohmann::json& values, const std::string& pointer) {
    if (auto it = values.find("enabled"); it != values.end()) {
        const std::string at = ObjectFileErrors::Key(pointer, "enabled");
        bool enabled = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
            if (ReadValue(enabled, *it, at, m_errors)) behaviour->SetEnabled(enabled);
        } else {
            m_errors.Report(at, "only behaviours can be enabled or disabled; " + component.GetType().fullName + " is not one");
        }
    }
    m_fields.push_back({Ref<Component>(component), &values, pointer});
}

void ObjectFileReader::ApplyFields() {
    // Reading a field must not queue more components on this reader, because growing m_fields
    // would invalidate the loop. A component destroyed since pass 1 gives null and is skipped.
    for (const QueuedFields& queued : m_fields)
        if (Component* component = queued.component.Get()) ApplyFieldValues(*component, *queued.values, queued.pointer, m_errors);
    m_fields.clear();
}

void ObjectFileReader::ApplyFieldValues(Object& owner, const nlohmann::json& values, const std::string& pointer,
                                        ObjectFileErrors& errors) {
    const ReflectionInfo& reflection = ReflectionOf(owner.GetType());
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key() == "type" || it.key() == "enabled") continue;
        const std::string at = ObjectFileErrors::Key(pointer, it.key());
        const FieldInfo* field = reflection.FindField(it.key());
        if (!field) {
            errors.Report(at, "unknown field of " + owner.GetType().fullName);
            continue;
        }
        std::string error;
        if (!field->fromJson(&owner, it.value(), error)) errors.ReportField(at, error);
    }
}

}  // namespace Engine
