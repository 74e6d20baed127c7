#pragma once
// SceneManager: the loaded scenes, the active scene, the keep-across-loads scene, scene loading.
//
// Scenes are kept in load order. New objects go to the active scene; when no scene is loaded, the
// first request for the active scene creates an empty one named "Untitled". The keep scene
// "DontDestroyOnLoad" holds objects that survive scene loads; it is made on first use and is not
// counted by sceneCount or GetSceneAt (searches still look into it, after the loaded scenes).
//
// Loading: the scenes of the build are those of the BuildList, each read from its scene file.
// LoadScene and LoadSceneAsync only queue a request; the frame loop carries it out at frame step 10
// (after the deferred destroys). A Single load unloads every loaded scene (not the keep scene) and
// makes the new one active; an Additive load adds it after the others and leaves the active scene
// alone (unless none was loaded). A loaded scene is built whole before anything in it wakes; then
// its roots are activated in file order, each tree parent first and depth first, components in
// order, every behaviour getting Awake and, when enabled, OnEnable before the next one does. Start
// follows before the first Update, in the next frame. The notices come last: activeSceneChanged,
// then sceneLoaded, then the operation's `completed`. Requests made while the queue is carried out
// (by hooks or notices) wait for the next frame.
//
// Templates loaded by Resources live in a hidden holder scene that no list, count or search sees.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Object;
class ObjectFile;
class SceneObject;
class Transform;

enum class LoadSceneMode { Single, Additive };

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
    /// it, then raises sceneUnloaded. When it was active, the first remaining scene becomes active
    /// (objects made by its OnDestroy hooks already go there). False and an error line for an
    /// unloaded scene or the keep scene.
    static bool UnloadScene(Scene scene);

    /// Loaded scenes, the keep scene not counted.
    static int sceneCount();
    /// An invalid handle for an index outside [0, sceneCount()).
    static Scene GetSceneAt(int index);
    /// The first loaded scene of that name; an invalid handle when there is none.
    static Scene GetSceneByName(std::string_view name);
    /// The first loaded scene with that build index; an invalid handle when none is loaded.
    static Scene GetSceneByBuildIndex(int buildIndex);
    /// The keep scene; an invalid handle until something has been kept.
    static Scene GetDontDestroyOnLoadScene();
    /// Scenes in the build list.
    static int sceneCountInBuildSettings();

    /// Queues the load of a build-list scene, by name or by build index, for frame step 10 of this
    /// frame. True when queued; false, with an error line naming it, when the build list does not hold
    /// it or its scene file is missing (nothing is queued then). Errors inside the file are logged
    /// when it loads, and the scene still loads with whatever is sound.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// The same spread over two frames: the file is read at step 10 of this frame (progress 0.5), the
    /// scene is built and woken at step 10 of the next (progress 1, done). nullptr, after the error
    /// line, when LoadScene would return false.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Queues an unload (as UnloadScene) for step 10 of this frame, when the operation is done.
    /// nullptr and an error line for a scene that is not loaded or the keep scene. A scene unloaded by
    /// other means meanwhile just completes the operation.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// Frame step 10: carries out the queued requests. The frame loop calls it (the handler is added
    /// with the first request); Runtime also calls it at start-up, so that the first scene is there
    /// before the first frame.
    static void RunPendingLoads();

    /// A scene was loaded and woken, in that mode.
    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    /// A scene was unloaded; the handle is no longer valid (compare it with handles kept earlier).
    static inline Event<Scene> sceneUnloaded;
    /// The active scene changed from the first (possibly no longer valid) to the second, through
    /// SetActiveScene, a load or an unload.
    static inline Event<Scene, Scene> activeSceneChanged;

    /// Moves a root object, with its children, to the end of another loaded scene's roots. False and
    /// an error line for nullptr, a child object or an unloaded scene.
    static bool MoveGameObjectToScene(SceneObject* object, Scene scene);

    /// Moves the object (or a component's object) to the keep scene. For an object that is not a
    /// root, a warning is logged and its root is kept, which keeps the object with it. Keeping a kept
    /// object, or nullptr, does nothing.
    static void DontDestroyOnLoad(Object* target);

    /// Destroys every object of every scene, the keep scene and the template holder too, with
    /// OnDisable and OnDestroy, forgets all scenes and drops queued requests (their operations never
    /// finish): application quit, test teardown. Objects the hooks create meanwhile are destroyed as
    /// well.
    static void DestroyAllScenes();

private:
    friend class Scene;
    friend class SceneObject;
    friend class ObjectFile;

    /// While alive, objects made by SceneObject::Create without a scene go to `record` instead of the
    /// active scene: the loaders build scenes and templates this way, nested clones included.
    class BuildTarget {
    public:
        explicit BuildTarget(SceneRecord& record);
        ~BuildTarget();
        BuildTarget(const BuildTarget&) = delete;
        BuildTarget& operator=(const BuildTarget&) = delete;

    private:
        SceneRecord* m_previous;
    };

    static SceneRecord* FindRecord(int handle);
    /// Where SceneObject::Create puts new objects: the build target, else the active scene's record
    /// (created as "Untitled" when none is loaded).
    static SceneRecord& ActiveRecord();
    static SceneRecord& ActiveLoadedRecord();
    /// The hidden record of templates and its one inactive root, which templates are children of.
    static SceneRecord& AssetRecord();
    static Transform& AssetHolder();
    static void DestroyRoots(SceneRecord& record);
};

}  // namespace Engine
