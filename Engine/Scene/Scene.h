#pragma once
// Scene: a handle to one scene of the SceneManager, cheap to copy and compare.
//
// A handle never dangles: once its scene is unloaded it is no longer valid, names "" and has no
// roots. The default handle names no scene. Main thread only.

#include <string>
#include <vector>

namespace Engine {

class SceneObject;
struct SceneRecord;

class Scene {
public:
    Scene() = default;

    /// True while the scene is loaded.
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    /// "" for a handle that names no loaded scene.
    const std::string& name() const;
    /// The index in the build list; -1 for scenes made at run time (and for invalid handles).
    int buildIndex() const;
    int handle() const { return m_handle; }

    int rootCount() const;
    /// The root objects in their order.
    std::vector<SceneObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    friend class SceneObject;
    explicit Scene(int handle) : m_handle(handle) {}
    SceneRecord* record() const;

    int m_handle = 0;
};

}  // namespace Engine
