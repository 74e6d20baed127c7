#pragma once
// ObjectFileTemplate: nested template instances in object files.
//
// A child entry {"template": "Path/To/Template", ...} is a clone of that template (loaded through
// Resources) made without waking it, named as the template's root. Beside "template" the entry may
// carry the keys of any object entry, which apply to the clone's root ("components" and "children"
// are added to the template's), and "overrides":
//     "overrides": {"": {"Rulo.Cell": {"number": 3}},
//                   "Label": {"active": false, "Engine.Text": {"text": "Hi"}}}
// Each key is a path below the instance's root ("" for the root itself, "A/B" as Transform::Find
// reads it); its object holds object keys (name, active, layer, tag, transform) and full component
// type names, each with fields of the first component of that type on that object. References in
// overrides are read like any other field of the file they are written in. Main thread only.

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class ObjectFileErrors;
class ObjectFileReader;
class SceneObject;
class Transform;

class ObjectFileTemplate {
public:
    /// The clone of the entry's template as the last child of `parent`; nullptr after an error line
    /// when "template" is not a path or names no template.
    static SceneObject* Instantiate(const nlohmann::json& entry, Transform& parent, const std::string& pointer,
                                    ObjectFileErrors& errors);
    /// Applies an instance's "overrides": object keys now, component fields queued on `reader` for its
    /// second pass. `heldActive` as in ObjectFileReader::ApplyObjectKeys, for the instance's root.
    static void ApplyOverrides(SceneObject& instance, const nlohmann::json& overrides, const std::string& pointer,
                               ObjectFileReader& reader, bool* heldActive);
};

}  // namespace Engine
