/*
 * Looks for a switched-off object in goList and clones the template only when there is none, so
 * the list grows to the peak number in use at once. The static Spawn reaches a pool by name
 * through Pools, which AddPool fills on waking and RemovePool clears on destruction. Both use
 * poolName as it stands at the call, so it must stay unchanged while the pool is registered.
 */
#include "QvTools/Pool/ActivePool.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {

Engine::SceneObject* ActivePool::parent() const {
    if (Engine::SceneObject* chosen = defaultParent.Get()) return chosen;
    return sceneObject();
}

Engine::SceneObject* ActivePool::Spawn() {
    Engine::SceneObject* object = nullptr;
    // The test is activeSelf, so an object switched on under an inactive parent still counts as in
    // use. With A on, B destroyed and C off, A and B are passed over and C is returned.
    for (const Engine::Ref<Engine::SceneObject>& item : goList) {
        Engine::SceneObject* alive = item.Get();
        if (alive && !alive->activeSelf()) {
            object = alive;
            break;
        }
    }
    if (!object) {
        Engine::SceneObject* tmpl = template_.Get();
        if (!tmpl) {
            Engine::Debug::LogError("The pool " + poolName + " has no template to clone", this);
            return nullptr;
        }
        object = QvTools::AddSceneObj(parent(), tmpl, isChangeLayer, false);
        if (!object) return nullptr;
        goList.emplace_back(object);
    }
    QvExtension::SetActiveSafe(object, true);
    return object;
}

Engine::SceneObject* ActivePool::Spawn(const std::string& poolName) {
    auto found = Pools.find(poolName);
    ActivePool* pool = found == Pools.end() ? nullptr : found->second.Get();
    return pool ? pool->Spawn() : nullptr;
}

void ActivePool::AddPool(ActivePool* pool) {
    if (!pool) return;
    auto found = Pools.find(pool->poolName);
    // An entry whose pool has been destroyed reads as empty and is taken over; a live pool keeps
    // the name.
    if (found == Pools.end() || !found->second) {
        Pools[pool->poolName] = pool;
        return;
    }
    Engine::Debug::LogError("already contains this pool,The old Pool:", found->second.Get());
    Engine::Debug::LogError("The new Pool:", pool);
}

void ActivePool::RemovePool(ActivePool* pool) {
    if (!pool) return;
    auto found = Pools.find(pool->poolName);
    if (found == Pools.end()) {
        Engine::Debug::Log("Remove Pool is Failed, don't find Pool name is " + pool->poolName);
        return;
    }
    // A pool that was refused the name must not remove the entry of the one holding it.
    if (found->second == pool) Pools.erase(found);
}

void ActivePool::Reflect(Engine::Reflector<ActivePool>& r) {
    r.Field("poolName", &ActivePool::poolName, PoolKeyAttribute())
        .Field("defaultParent", &ActivePool::defaultParent)
        .Field("template", &ActivePool::template_)
        .Field("isChangeLayer", &ActivePool::isChangeLayer);
}

}  // namespace QvTool
