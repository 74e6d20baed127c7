#pragma once
// SceneManager: the loaded scenes, the active scene and the keep-across-loads scene.
//
// Scenes are kept in load order. New objects go to the active scene; when no scene is loaded, the
// first request for the active scene creates an empty one named "Untitled". The keep scene
// "DontDestroyOnLoad" holds objects that survive scene loads; it is made on first use and is not
// counted by sceneCount or GetSceneAt (searches still look into it, after the loaded scenes).
//
// Loading scenes from files comes with the object-file loader: LoadScene(name or build index) will
// unload every loaded scene and load the new one at frame step 10, and the additive asynchronous load
// will add a scene through the same records (build index, isLoaded) without changing these calls.
// Main thread only.

#include <string>
#include <string_view>

#include "Engine/Scene/Scene.h"

namespace Engine {

class Object;
class SceneObject;

class SceneManager {
public:
    static constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";

    /// The active scene (see above: never invalid).
    static Scene GetActiveScene();
    /// False and an error line for an unloaded scene or the keep scene.
    static bool SetActiveScene(Scene scene);

    /// A new empty scene with build index -1, after the loaded ones; it becomes the active scene when
    /// none is loaded. An invalid handle and an error line when a loaded scene already has the name.
    static Scene CreateScene(const std::string& name);

    /// Destroys the scene's objects now (OnDisable, then OnDestroy; see DestroyImmediate) and unloads
    /// it. When it was active, the first remaining scene becomes active (objects made by its OnDestroy
    /// hooks already go there). False and an error line for an unloaded scene or the keep scene.
    static bool UnloadScene(Scene scene);

    /// Loaded scenes, the keep scene not counted.
    static int sceneCount();
    /// An invalid handle for an index outside [0, sceneCount()).
    static Scene GetSceneAt(int index);
    /// The first loaded scene of that name; an invalid handle when there is none.
    static Scene GetSceneByName(std::string_view name);
    /// The keep scene; an invalid handle until something has been kept.
    static Scene GetDontDestroyOnLoadScene();

    /// Moves a root object, with its children, to the end of another loaded scene's roots. False and
    /// an error line for nullptr, a child object or an unloaded scene.
    static bool MoveGameObjectToScene(SceneObject* object, Scene scene);

    /// Moves the object (or a component's object) to the keep scene. For an object that is not a
    /// root, a warning is logged and its root is kept, which keeps the object with it. Keeping a kept
    /// object, or nullptr, does nothing.
    static void DontDestroyOnLoad(Object* target);

    /// Destroys every object of every scene, the keep scene too, with OnDisable and OnDestroy, and
    /// forgets all scenes (application quit, test teardown). Objects the hooks create meanwhile are
    /// destroyed as well.
    static void DestroyAllScenes();

private:
    friend class Scene;
    friend class SceneObject;

    static SceneRecord* FindRecord(int handle);
    /// The active scene's record, created as "Untitled" when none is loaded.
    static SceneRecord& ActiveRecord();
    static void DestroyRoots(SceneRecord& record);
};

}  // namespace Engine
