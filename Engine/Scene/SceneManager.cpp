#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneRecord.h"

namespace Engine {
namespace {

// Hooks that create objects while scenes are torn down get this many more rounds.
constexpr int kTeardownPasses = 8;

struct Scenes {
    std::vector<std::unique_ptr<SceneRecord>> loaded;
    std::unique_ptr<SceneRecord> keep;
    /// Unloaded scenes whose last objects are still being destroyed further up the stack; their records
    /// must outlive those objects.
    std::vector<std::unique_ptr<SceneRecord>> unloading;
    int active = 0;
    int nextHandle = 1;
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

void PurgeUnloaded() {
    std::erase_if(S().unloading, [](const auto& r) { return r->roots.empty(); });
}

/// Takes a loaded scene out of the lists; its record stays alive while its objects are destroyed.
SceneRecord& Unlist(std::unique_ptr<SceneRecord> record) {
    record->isLoaded = false;
    S().unloading.push_back(std::move(record));
    return *S().unloading.back();
}

}  // namespace

SceneRecord* SceneManager::FindRecord(int handle) {
    Scenes& s = S();
    for (auto* list : {&s.loaded, &s.unloading})
        for (auto& r : *list)
            if (r->handle == handle) return r.get();
    return s.keep && s.keep->handle == handle ? s.keep.get() : nullptr;
}

SceneRecord& SceneManager::ActiveRecord() {
    Scenes& s = S();
    for (auto& r : s.loaded)
        if (r->handle == s.active) return *r;
    if (s.loaded.empty()) s.loaded.push_back(NewRecord("Untitled"));
    s.active = s.loaded.front()->handle;
    return *s.loaded.front();
}

Scene SceneManager::GetActiveScene() { return Scene(ActiveRecord().handle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneRecord* record = scene.record();
    if (!IsLoaded(record) || record == S().keep.get()) {
        Debug::LogError("SceneManager::SetActiveScene: the scene '" + scene.name() + "' is not a loaded scene that can be active");
        return false;
    }
    S().active = record->handle;
    return true;
}

Scene SceneManager::CreateScene(const std::string& name) {
    if (name == kDontDestroyOnLoadName || GetSceneByName(name).IsValid()) {
        Debug::LogError("SceneManager::CreateScene: a scene named '" + name + "' already exists");
        return {};
    }
    Scenes& s = S();
    s.loaded.push_back(NewRecord(name));
    const int handle = s.loaded.back()->handle;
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
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [record](const auto& r) { return r.get() == record; });
    std::unique_ptr<SceneRecord> owned = std::move(*it);
    s.loaded.erase(it);
    if (s.active == record->handle) s.active = s.loaded.empty() ? 0 : s.loaded.front()->handle;
    DestroyRoots(Unlist(std::move(owned)));
    PurgeUnloaded();
    return true;
}

void SceneManager::DestroyRoots(SceneRecord& record) {
    for (int pass = 0; pass < kTeardownPasses && !record.roots.empty(); ++pass) {
        std::vector<Ref<SceneObject>> roots;
        for (Transform* t : record.roots) roots.emplace_back(t->sceneObject());
        for (const auto& root : roots)
            if (SceneObject* object = root.Get()) DestroyImmediate(object);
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

Scene SceneManager::GetDontDestroyOnLoadScene() { return S().keep ? Scene(S().keep->handle) : Scene(); }

bool SceneManager::MoveGameObjectToScene(SceneObject* object, Scene scene) {
    SceneRecord* record = scene.record();
    if (!object || object->transform()->parent() || !IsLoaded(record)) {
        Debug::LogError("SceneManager::MoveGameObjectToScene: needs a root object and a loaded scene", object);
        return false;
    }
    if (object->m_scene == record) return true;
    object->transform()->Detach();
    record->roots.push_back(object->transform());
    object->SetSceneRecursive(record);
    return true;
}

void SceneManager::DontDestroyOnLoad(Object* target) {
    SceneObject* object = dynamic_cast<SceneObject*>(target);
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

void SceneManager::DestroyAllScenes() {
    Scenes& s = S();
    for (int pass = 0; pass < kTeardownPasses && (!s.loaded.empty() || s.keep); ++pass) {
        std::vector<SceneRecord*> doomed;
        for (auto& r : s.loaded) doomed.push_back(&Unlist(std::move(r)));
        s.loaded.clear();
        if (s.keep) doomed.push_back(&Unlist(std::move(s.keep)));
        s.active = 0;
        for (SceneRecord* r : doomed) DestroyRoots(*r);
    }
    if (!s.loaded.empty()) Debug::LogError("SceneManager::DestroyAllScenes: hooks kept creating objects; some remain");
    PurgeUnloaded();
}

}  // namespace Engine
