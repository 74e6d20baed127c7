#pragma once
// ObjectFileReader: reads object trees from JSON into scene objects, in two passes.
//
// Pass 1 (Build) makes the objects of an entry and its subtree: name, tag, layer, active flag,
// transform values, components (and their "enabled"), children, nested template instances. Pass 2
// (ApplyFields) reads every component field, once every object of the file exists, so that
// references can name objects before or after their own. The caller installs the reference
// resolver around pass 2. Nothing wakes: trees are built under an inactive parent or held inactive.
// Every failure is one error line (see ObjectFileErrors); the rest of the entry still loads.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class Object;
class ObjectFileErrors;
class SceneObject;
class Transform;

class ObjectFileReader {
public:
    explicit ObjectFileReader(ObjectFileErrors& errors) : m_errors(errors) {}
    /// Destroys the staging object that held root-level template instances.
    ~ObjectFileReader();
    ObjectFileReader(const ObjectFileReader&) = delete;
    ObjectFileReader& operator=(const ObjectFileReader&) = delete;

    /// Pass 1 for one entry (a plain object tree, or {"template": ...}) as the last child of
    /// `parent`. With no parent it becomes an inactive root of the build target, and `heldActive`
    /// receives the active flag the file gives it. nullptr after an error line when the entry is not
    /// an object or its template does not load.
    SceneObject* Build(const nlohmann::json& entry, Transform* parent, const std::string& pointer,
                       const std::string& defaultName, bool* heldActive = nullptr);
    /// Pass 2: the fields of every component read in pass 1, in file order.
    void ApplyFields();

    /// Sets "name", "tag", "layer", "active" and "transform" from `entry`; other keys are the
    /// caller's. With `heldActive`, "active" is stored there instead of applied.
    void ApplyObjectKeys(SceneObject& object, const nlohmann::json& entry, const std::string& pointer, bool* heldActive);
    /// Applies "enabled" now and queues the component's other values for pass 2.
    void ReadComponent(Component& component, const nlohmann::json& values, const std::string& pointer);

    /// "name", "active", "layer", "tag", "transform": the keys ApplyObjectKeys reads.
    static bool IsObjectKey(std::string_view key);

    /// Reads `values` into the reflected fields of `owner`, skipping "type" and "enabled"; one error
    /// line per unknown field or bad value.
    static void ApplyFieldValues(Object& owner, const nlohmann::json& values, const std::string& pointer, ObjectFileErrors& errors);

    ObjectFileErrors& errors() { return m_errors; }

private:
    struct QueuedFields {
        Ref<Component> component;
        const nlohmann::json* values;
        std::string pointer;
    };

    void AddComponents(SceneObject& object, const nlohmann::json& list, const std::string& pointer);
    void BuildChildren(SceneObject& object, const nlohmann::json& list, const std::string& pointer);
    void ApplyTransform(Transform& transform, const nlohmann::json& values, const std::string& pointer);
    /// An inactive root that root-level template instances are cloned under before they move to the roots.
    Transform& Staging();

    ObjectFileErrors& m_errors;
    std::vector<QueuedFields> m_fields;
    Ref<SceneObject> m_staging;
};

}  // namespace Engine
