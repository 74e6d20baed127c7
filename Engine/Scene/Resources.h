#pragma once
// Resources: everything under `<assets>/Resources/`, loaded by resource path, through one cache.
//
// A resource path is the file's path below Resources/ without its kind suffix:
//   "<path>.template.json"  a template: an object tree to clone with Instantiate; loading gives its
//                           root SceneObject, which lives outside every scene (no hooks run, no
//                           search finds it) until the cache lets it go;
//   "<path>.asset.json"     a data asset (an Engine::Asset subclass).
// Other kinds join through AddLoader: the render layer adds sprites (.png, .sprite.json), the text
// layer fonts (.ttf), the audio layer sounds (.wav, .ogg, .sound.json). Text (.json, .txt) is known
// but has no loader yet, and loading one is an error. The formats are in Engine/Scene/README.md.
//
// A path loads once: later calls return the same object. A path that names nothing logs one warning
// (on its first request) and gives nullptr; a file that fails to load logs its errors once and gives
// nullptr from then on. Everything loaded stays until UnloadAll or a change of assets folder;
// templates also end with SceneManager::DestroyAllScenes (they are loaded again on the next request).
//
// The assets folder is, in this order: the --assets value, $RULO_ASSETS_DIR, the source tree's
// Assets/ compiled in as RULO_ASSETS_DIR. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

class Resources {
public:
    /// The object at `path`; nullptr (see above) when there is none. For a template that is its root.
    static Object* Load(std::string_view path);
    /// The same, as a T: a template's root for SceneObject, the root's first T for a component
    /// type, the asset itself otherwise. nullptr and an error line when the resource is something
    /// else; nullptr and the warning above when there is none.
    template <class T>
    static T* Load(std::string_view path);
    /// Load without logging: nullptr with `error` set to why.
    static Object* TryLoad(std::string_view path, std::string& error);

    /// Makes a kind of file loadable: files "<path><suffix>" load through `loader`, which returns the
    /// new object (owned by the cache from then on), or nullptr after logging why. A suffix given
    /// again replaces the earlier loader. Suffixes are tried longest first.
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file, const std::string& path)>;
    static void AddLoader(const std::string& suffix, Loader loader);

    /// Frees every loaded resource (templates destroyed, data assets deleted); the next request loads
    /// again. Refs to them test false afterwards.
    static void UnloadAll();

    /// The absolute assets folder in use.
    static const std::string& assetsFolder();
    /// Settles the assets folder from the --assets value (empty: the default order above) and
    /// unloads everything loaded from the previous one.
    static void SetAssetsFolder(const std::string& commandLineDir);

    /// What error lines call a file: the assets folder's own name, then the path inside it
    /// ("Assets/Scenes/Game.scene.json"); the full path for a file outside the folder.
    static std::string Label(const std::filesystem::path& file);
    /// The resource path of a loaded resource; "" for anything else.
    static std::string PathOf(const Object& object);

    /// The resource path of a file below `<assets>/Resources/` and whether any kind claims it: false
    /// for files of no known kind (a README) and files elsewhere.
    static bool ResourcePathOf(const std::filesystem::path& file, std::string& path);

private:
    static void ReportWrongType(std::string_view path, const Object& found, const TypeInfo& wanted);
};

template <class T>
T* Resources::Load(std::string_view path) {
    Object* found = Load(path);
    if (!found) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* root = dynamic_cast<SceneObject*>(found)) {
            if (T* component = root->GetComponent<T>()) return component;
            ReportWrongType(path, *found, T::StaticType());
            return nullptr;
        }
    }
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    ReportWrongType(path, *found, T::StaticType());
    return nullptr;
}

}  // namespace Engine
