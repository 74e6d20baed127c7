#pragma once
// ObjectFile: the loader of object files: scenes, templates and data assets (formats in README.md).
//
// Loading never runs a hook: scenes are built with every root held inactive and woken by their
// caller (SceneManager) once the whole scene exists; templates are built under the hidden asset
// holder. Each load reads the file in two passes: first the objects and components (so that a
// reference may name anything in the file, before or after it), then the fields.
//
// A failure (bad JSON, an unknown key, type or field, a value of the wrong kind, a reference that
// names nothing) gives one error line naming the file and the JSON pointer (see ObjectFileErrors),
// and the load goes on with the rest of the file. Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Asset;
class ObjectFileErrors;
class SceneObject;

/// A root of a freshly built scene: held inactive, and whether the file has it active.
struct SceneFileRoot {
    Ref<SceneObject> object;
    bool active = true;
};

class ObjectFile {
public:
    /// The parsed file; nullopt after one error line when it cannot be read or is not JSON (the line
    /// gives the line and column where parsing stopped).
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, ObjectFileErrors& errors);

    /// Builds the roots of a scene file's document into `scene`, after its existing roots. Every root
    /// is left inactive; the caller activates those whose `active` is true, which wakes them.
    static std::vector<SceneFileRoot> BuildScene(const nlohmann::json& document, ObjectFileErrors& errors, Scene scene);

    /// Reads a template file into a tree under the asset holder and returns its root, or nullptr after
    /// an error line when the file holds no object tree. `path` is its resource path.
    static SceneObject* LoadTemplate(const std::filesystem::path& file, const std::string& path);

    /// Reads a data asset file; nullptr after an error line when the file names no creatable Asset type.
    static std::unique_ptr<Asset> LoadAsset(const std::filesystem::path& file, const std::string& path);
};

}  // namespace Engine
