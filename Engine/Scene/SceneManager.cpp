// Sections: records, scenes, loading requests, teardown.

#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/BuildList.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneRecord.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {

// SECTION records

// Hooks that create objects while scenes are torn down get this many more rounds.
constexpr int kTeardownPasses = 8;

// A queued load or unload. A load uses name, buildIndex, mode, read and document; an unload uses
// only handle and operation.
struct Request {
    bool unload = false;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;                               ///< unload: the scene
    std::shared_ptr<AsyncOperation> operation;    ///< nullptr for LoadScene
    bool read = false;                            ///< async loads read their file one frame early
    // Empty until the file is read. If it is still empty after that, the scene loads with no
    // roots.
    std::optional<nlohmann::json> document;
};

// The state shared by all of SceneManager. Records are held by unique_ptr so that pointers and
// references to them stay good when a list grows or a record moves from one list to another.
struct Scenes {
    std::vector<std::unique_ptr<SceneRecord>> loaded;
    // Null until something is kept. It stays out of `loaded`, so Single loads and the scene counts
    // pass over it.
    std::unique_ptr<SceneRecord> keep;
    /// Unloaded scenes whose last objects are still being destroyed further up the stack; their records
    /// must outlive those objects.
    std::vector<std::unique_ptr<SceneRecord>> unloading;
    std::unique_ptr<SceneRecord> assets;
    Ref<SceneObject> holder;
    // Not owned; set only while a BuildTarget is alive.
    SceneRecord* buildTarget = nullptr;
    // 0 means that no scene is active. Handles count up from 1 and are not used again, so an old
    // handle cannot come to mean a newer scene.
    int active = 0;
    int nextHandle = 1;
    std::vector<Request> requests;
    bool phaseAdded = false;
};

// Never destroyed: objects that outlive static destruction must still find their records.
Scenes& S() {
    static Scenes* scenes = new Scenes;
    return *scenes;
}

std::unique_ptr<SceneRecord> NewRecord(const std::string& name) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = S().nextHandle++;
    record->name = name;
    return record;
}

bool IsLoaded(const SceneRecord* record) { return record && record->isLoaded; }

// Drops the records whose last root is gone. One that still has roots waits for a later call.
void PurgeUnloaded() {
    std::erase_if(S().unloading, [](const auto& r) { return r->roots.empty(); });
}

/// Takes a loaded scene out of the lists; its record stays alive while its objects are destroyed.
SceneRecord& Unlist(std::unique_ptr<SceneRecord> record) {
    // Cleared before any object is destroyed, so hooks that run during the teardown already see
    // the scene's handle as invalid.
    record->isLoaded = false;
    S().unloading.push_back(std::move(record));
    return *S().unloading.back();
}

}  // namespace

// The earlier target is remembered because builds can nest: when the inner one ends, new objects
// go to the outer one again. Targets must therefore end in the reverse of the order they began.
SceneManager::BuildTarget::BuildTarget(SceneRecord& record) : m_previous(S().buildTarget) { S().buildTarget = &record; }

SceneManager::BuildTarget::~BuildTarget() { S().buildTarget = m_previous; }

// Also finds scenes still being torn down, so callers that need a loaded one must check isLoaded
// as well. The template record is not searched, and its handle finds nothing.
SceneRecord* SceneManager::FindRecord(int handle) {
    Scenes& s = S();
    for (auto* list : {&s.loaded, &s.unloading})
        for (auto& r : *list)
            if (r->handle == handle) return r.get();
    return s.keep && s.keep->handle == handle ? s.keep.get() : nullptr;
}

// The build target counts only for placing new objects; GetActiveScene passes it over and answers
// with the loaded scene.
SceneRecord& SceneManager::ActiveRecord() { return S().buildTarget ? *S().buildTarget : ActiveLoadedRecord(); }

SceneRecord& SceneManager::ActiveLoadedRecord() {
    Scenes& s = S();
    for (auto& r : s.loaded)
        if (r->handle == s.active) return *r;
    // Reached when `active` names no loaded scene. The first loaded one takes over, or a new
    // "Untitled" if there is none, without an activeSceneChanged notice.
    if (s.loaded.empty()) s.loaded.push_back(NewRecord("Untitled"));
    s.active = s.loaded.front()->handle;
    return *s.loaded.front();
}

SceneRecord& SceneManager::AssetRecord() {
    Scenes& s = S();
    if (!s.assets) {
        s.assets = NewRecord("Resources");
        // Not a loaded scene: templates answer scene() with the empty handle.
        s.assets->isLoaded = false;
    }
    return *s.assets;
}

Transform& SceneManager::AssetHolder() {
    Scenes& s = S();
    // The Ref tests false once the holder has been destroyed, so the next template request makes a
    // new one.
    if (!s.holder) {
        SceneObject* holder = SceneObject::CreateIn(AssetRecord(), "Resources");
        // Inactive, so that nothing below it ever wakes: templates keep their own active flags.
        holder->SetActive(false);
        s.holder = holder;
    }
    return *s.holder->transform();
}

// SECTION scenes

Scene SceneManager::GetActiveScene() { return Scene(ActiveLoadedRecord().handle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneRecord* record = scene.record();
    if (!IsLoaded(record) || record == S().keep.get()) {
        Debug::LogError("SceneManager::SetActiveScene: the scene '" + scene.name() + "' is not a loaded scene that can be active");
        return false;
    }
    const Scene previous(S().active);
    // Choosing the scene that is already active succeeds without a notice.
    if (previous.handle() == record->handle) return true;
    // Set before the notice, so that listeners calling GetActiveScene get the new scene.
    S().active = record->handle;
    activeSceneChanged(previous, scene);
    return true;
}

Scene SceneManager::CreateScene(const std::string& name) {
    // The keep scene's name is refused even before that scene exists, since GetSceneByName does
    // not look there.
    if (name == kDontDestroyOnLoadName || GetSceneByName(name).IsValid()) {
        Debug::LogError("SceneManager::CreateScene: a scene named '" + name + "' already exists");
        return {};
    }
    Scenes& s = S();
    s.loaded.push_back(NewRecord(name));
    const int handle = s.loaded.back()->handle;
    // Takes over only when no loaded scene is active; no activeSceneChanged is raised for it.
    if (!FindRecord(s.active) || !IsLoaded(FindRecord(s.active))) s.active = handle;
    return Scene(handle);
}

bool SceneManager::UnloadScene(Scene scene) {
    Scenes& s = S();
    SceneRecord* record = scene.record();
    if (!IsLoaded(record) || record == s.keep.get()) {
        Debug::LogError("SceneManager::UnloadScene: the scene '" + scene.name() + "' is not a loaded scene that can be unloaded");
        return false;
    }
    // The search cannot miss: a record that is loaded and is not the keep scene is in this list.
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [record](const auto& r) { return r.get() == record; });
    std::unique_ptr<SceneRecord> owned = std::move(*it);
    s.loaded.erase(it);
    const bool wasActive = s.active == record->handle;
    // Moved on before the hooks run, so that objects they create do not land in the dying scene.
    // With no scene left it becomes 0, and the first object a hook creates brings up "Untitled".
    if (wasActive) s.active = s.loaded.empty() ? 0 : s.loaded.front()->handle;
    DestroyRoots(Unlist(std::move(owned)));
    PurgeUnloaded();
    // `active` is read again because the hooks may have changed it. If it is still 0 there is no
    // new scene to announce, and only sceneUnloaded is raised.
    if (wasActive && s.active) activeSceneChanged(scene, Scene(s.active));
    sceneUnloaded(scene);
    return true;
}

// Destroys the roots in passes, because hooks may add new roots to the record meanwhile. It stops
// when none are left or after kTeardownPasses, so a hook that keeps creating objects cannot hold
// it forever.
void SceneManager::DestroyRoots(SceneRecord& record) {
    for (int pass = 0; pass < kTeardownPasses && !record.roots.empty(); ++pass) {
        // A separate list of Refs, since destroying one root changes record.roots and its hooks
        // may destroy others; those then give nullptr and are skipped.
        std::vector<Ref<SceneObject>> roots;
        for (Transform* t : record.roots) roots.emplace_back(t->sceneObject());
        // The roots go first to last, but the list holds them last to first meanwhile, so that each
        // leaves from its end (Detach looks there first) instead of moving all the others: the
        // teardown is linear in the roots, not quadratic. The record is no loaded scene any more, so
        // no scene handle shows that order.
        std::reverse(record.roots.begin(), record.roots.end());
        for (const auto& root : roots)
            if (SceneObject* object = root.Get()) DestroyImmediate(object);
        if (record.roots.empty()) continue;
        // Roots that stayed (still being destroyed further up the stack) come back to their order,
        // ahead of those that hooks made meanwhile.
        std::unordered_set<const Transform*> before;
        for (const auto& root : roots)
            if (const SceneObject* object = root.Get()) before.insert(object->transform());
        const auto made = std::stable_partition(record.roots.begin(), record.roots.end(),
                                                [&](const Transform* t) { return before.count(t) != 0; });
        // Example: A and B stay and a hook made D. The list reads B, A, D; the partition keeps
        // that order with two in front, and reversing those two gives A, B, D. An unstable
        // partition could mix up the order.
        std::reverse(record.roots.begin(), made);
    }
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return {};
    return Scene(S().loaded[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& r : S().loaded)
        if (r->name == name) return Scene(r->handle);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // Scenes made at run time carry -1, so without this check a request for -1 would return the
    // first of them.
    if (buildIndex < 0) return {};
    for (auto& r : S().loaded)
        if (r->buildIndex == buildIndex) return Scene(r->handle);
    return {};
}

int SceneManager::sceneCountInBuildSettings() { return BuildList::count(); }

Scene SceneManager::GetDontDestroyOnLoadScene() { return S().keep ? Scene(S().keep->handle) : Scene(); }

bool SceneManager::MoveGameObjectToScene(SceneObject* object, Scene scene) {
    SceneRecord* record = scene.record();
    // The keep scene is accepted as a target, which DontDestroyOnLoad relies on.
    if (!object || object->transform()->parent() || !IsLoaded(record)) {
        Debug::LogError("SceneManager::MoveGameObjectToScene: needs a root object and a loaded scene", object);
        return false;
    }
    // An object already in the scene keeps its place among the roots instead of moving to the end.
    if (object->m_scene == record) return true;
    // Taken out of its old list before it joins the new one, so that it is never a root of two
    // scenes at once.
    object->transform()->Detach();
    record->roots.push_back(object->transform());
    object->SetSceneRecursive(record);
    return true;
}

void SceneManager::DontDestroyOnLoad(Object* target) {
    SceneObject* object = dynamic_cast<SceneObject*>(target);
    // A component stands for its object. Anything that is neither, such as a data asset, leaves
    // `object` null and is ignored, as nullptr is.
    if (auto* component = dynamic_cast<Component*>(target)) object = component->sceneObject();
    if (!object) return;
    SceneObject* root = object->transform()->root()->sceneObject();
    if (root != object)
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: keeping '" + object->name + "' with its root '" +
                              root->name + "'",
                          object);
    Scenes& s = S();
    if (!s.keep) s.keep = NewRecord(kDontDestroyOnLoadName);
    MoveGameObjectToScene(root, Scene(s.keep->handle));
}

// SECTION loading requests

namespace {

/// Fills the name and build index of a load request; false after an error line naming the scene.
bool ResolveScene(const char* caller, std::string_view name, int buildIndex, bool byIndex, Request& request) {
    const std::string where = std::string("SceneManager::") + caller + ": ";
    if (byIndex) {
        // An empty name is the sign that the index is outside the build list.
        request.name = BuildList::NameAt(buildIndex);
        request.buildIndex = request.name.empty() ? -1 : buildIndex;
        if (request.name.empty()) {
            Debug::LogError(where + "build index " + std::to_string(buildIndex) + " is not in the build list (" +
                            std::to_string(BuildList::count()) + " scenes in " + Resources::Label(BuildList::ListPath()) + ")");
            return false;
        }
    } else {
        request.name = std::string(name);
        request.buildIndex = BuildList::IndexOf(name);
        if (request.buildIndex < 0) {
            Debug::LogError(where + "scene '" + request.name + "' is not in the build list (" + Resources::Label(BuildList::ListPath()) + ")");
            return false;
        }
    }
    std::error_code ec;
    // Checked when the request is made, so that the caller learns of a missing file at once. With
    // the error code, a failing file system query counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(BuildList::ScenePath(request.name), ec)) {
        Debug::LogError(where + "scene '" + request.name + "' has no file " + Resources::Label(BuildList::ScenePath(request.name)));
        return false;
    }
    return true;
}

void Queue(Request request) {
    Scenes& s = S();
    // The flag is never reset, not even by DestroyAllScenes, so the handler is added once. A
    // second one would run the queue twice a frame, and an async load would then be read and built
    // in the same frame.
    if (!s.phaseAdded) {
        s.phaseAdded = true;
        FrameLoop::AddPhaseHandler(FramePhase::SceneLoads, &SceneManager::RunPendingLoads);
    }
    s.requests.push_back(std::move(request));
}

std::shared_ptr<AsyncOperation> QueueAsyncLoad(std::string_view name, int buildIndex, bool byIndex, LoadSceneMode mode) {
    Request request;
    request.mode = mode;
    if (!ResolveScene("LoadSceneAsync", name, buildIndex, byIndex, request)) return nullptr;
    request.operation = std::make_shared<AsyncOperation>();
    // The caller's share is taken first, because the request is moved into the queue on the next
    // line.
    auto operation = request.operation;
    Queue(std::move(request));
    return operation;
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Request request;
    request.mode = mode;
    if (!ResolveScene("LoadScene", name, -1, false, request)) return false;
    // The request has no operation, which tells RunPendingLoads to read and build the scene in one
    // go.
    Queue(std::move(request));
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Request request;
    request.mode = mode;
    if (!ResolveScene("LoadScene", "", buildIndex, true, request)) return false;
    Queue(std::move(request));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueAsyncLoad(name, -1, false, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueAsyncLoad("", buildIndex, true, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    SceneRecord* record = scene.record();
    if (!IsLoaded(record) || record == S().keep.get()) {
        Debug::LogError("SceneManager::UnloadSceneAsync: the scene '" + scene.name() + "' is not a loaded scene that can be unloaded");
        return nullptr;
    }
    Request request;
    request.unload = true;
    // The handle is stored rather than the record, which may be gone by the time the request is
    // carried out.
    request.handle = record->handle;
    request.operation = std::make_shared<AsyncOperation>();
    auto operation = request.operation;
    Queue(std::move(request));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // Only the loaded list is searched, so the keep scene's name ends in the error below.
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Debug::LogError("SceneManager::UnloadSceneAsync: no loaded scene is named '" + std::string(name) + "'");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

void SceneManager::RunPendingLoads() {
    Scenes& s = S();
    // The whole queue is taken out first, because hooks and listeners may queue more while the
    // loop runs; those land in s.requests and cannot disturb it.
    std::vector<Request> due = std::move(s.requests);
    s.requests.clear();
    std::vector<Request> waiting;
    for (Request& request : due) {
        if (request.unload) {
            if (Scene scene(request.handle); scene.IsValid()) UnloadScene(scene);
            // Unload requests come only from UnloadSceneAsync, which always sets an operation.
            request.operation->Finish();
            continue;
        }
        const std::filesystem::path file = BuildList::ScenePath(request.name);
        ObjectFileErrors errors(Resources::Label(file));
        // A LoadScene request reads here and goes straight on to the build. An async one stops
        // after the read: queued in frame 10 before this step, it is read in frame 10 and built in
        // frame 11.
        if (!request.read) {
            request.document = ObjectFile::Read(file, errors);
            // Set even when the read gave no document, so the file is not read again in the next
            // frame.
            request.read = true;
            if (request.operation) {
                request.operation->Report(0.5f);
                waiting.push_back(std::move(request));
                continue;
            }
        }
        auto record = NewRecord(request.name);
        record->buildIndex = request.buildIndex;
        const Scene scene(record->handle);
        // Listed before the build, so that the handle passed to BuildScene already finds its
        // record. The old scenes are still loaded at this point, even for a Single load.
        s.loaded.push_back(std::move(record));
        std::vector<SceneFileRoot> roots;
        if (request.document) roots = ObjectFile::BuildScene(*request.document, errors, scene);

        const int previousActive = s.active;
        if (request.mode == LoadSceneMode::Single) {
            // Made active before the others go, so their OnDestroy hooks create objects in the new
            // scene and UnloadScene announces no scene in between. Example: with scenes 1 (active)
            // and 2, loading 3 raises sceneUnloaded for 1 and 2, then a single activeSceneChanged
            // from 1 to 3.
            s.active = scene.handle();
            // Handles are collected first because UnloadScene erases from s.loaded. They are
            // tested again below, since the hooks of one scene may have unloaded another.
            std::vector<Scene> others;
            for (auto& r : s.loaded)
                if (r->handle != scene.handle()) others.push_back(Scene(r->handle));
            for (Scene other : others)
                if (other.IsValid()) UnloadScene(other);
        } else if (!IsLoaded(FindRecord(s.active))) {
            s.active = scene.handle();
        }
        // Waking waits until the old scenes are gone, so in a Single load Awake runs after their
        // OnDestroy.
        for (const SceneFileRoot& root : roots)
            if (root.active && root.object) root.object->SetActive(true);
        if (s.active != previousActive) activeSceneChanged(Scene(previousActive), Scene(s.active));
        sceneLoaded(scene, request.mode);
        if (request.operation) request.operation->Finish();
    }
    // Requests made meanwhile, by hooks and notices, come after those still waiting.
    waiting.insert(waiting.end(), std::make_move_iterator(s.requests.begin()), std::make_move_iterator(s.requests.end()));
    s.requests = std::move(waiting);
}

// SECTION teardown

void SceneManager::DestroyAllScenes() {
    Scenes& s = S();
    s.requests.clear();
    // Repeats because hooks may create objects, which bring up a new "Untitled" or keep scene; the
    // next pass takes that one down too.
    for (int pass = 0; pass < kTeardownPasses && (!s.loaded.empty() || s.keep || s.assets); ++pass) {
        std::vector<SceneRecord*> doomed;
        // All scenes are unlisted before any object is destroyed, so a hook cannot add objects to
        // one still waiting its turn. The moves leave null entries behind, so the list must be
        // cleared before anything searches it.
        for (auto& r : s.loaded) doomed.push_back(&Unlist(std::move(r)));
        s.loaded.clear();
        if (s.keep) doomed.push_back(&Unlist(std::move(s.keep)));
        if (s.assets) doomed.push_back(&Unlist(std::move(s.assets)));
        s.active = 0;
        // Goes straight to DestroyRoots, so no sceneUnloaded or activeSceneChanged is raised for
        // these scenes.
        for (SceneRecord* r : doomed) DestroyRoots(*r);
    }
    s.holder.Reset();
    if (!s.loaded.empty()) Debug::LogError("SceneManager::DestroyAllScenes: hooks kept creating objects; some remain");
    PurgeUnloaded();
}

}  // namespace Engine
