/*
 * Runs a pool on two lists: curSpawnObjs for objects handed out and listGc for free ones. _Spawn
 * takes from listGc or clones what the virtual GetTemplate gives, then binds the object to this
 * pool and switches it on; _Despawn moves it back. DictPool, kept by Awake and OnDestroy, serves
 * the static calls that take a name. The static Despawn takes the pool itself, so objects of an
 * unregistered pool can still return.
 */
#include "QvTools/Pool/_TemplatePool.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Pool/TemplateObj.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {
namespace {

_TemplatePool* Registered(const std::string& name) {
    auto found = _TemplatePool::DictPool.find(name);
    return found == _TemplatePool::DictPool.end() ? nullptr : found->second.Get();
}

bool Holds(const std::vector<Engine::Ref<TemplateObj>>& list, const TemplateObj* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const Engine::Ref<TemplateObj>& item) { return item == obj; });
}

}  // namespace

TemplateObj* _TemplatePool::Spawn(const std::string& poolName) {
    _TemplatePool* pool = Registered(poolName);
    if (!pool) {
        Engine::Debug::Log("Don't found Pool of name " + poolName);
        return nullptr;
    }
    return pool->_Spawn();
}

void _TemplatePool::Despawn(_TemplatePool* pool, TemplateObj* obj, bool isDestroy) {
    if (pool) pool->_Despawn(obj, isDestroy);
}

void _TemplatePool::DespawnAll(const std::string& poolName) {
    _TemplatePool* pool = Registered(poolName);
    if (!pool) {
        Engine::Debug::Log("Dont found pool name of " + poolName);
        return;
    }
    pool->_DespawnAll();
}

Engine::SceneObject* _TemplatePool::GetTemplate(const std::string& poolName) {
    _TemplatePool* pool = Registered(poolName);
    if (!pool) {
        Engine::Debug::Log("Don't found Pool of name " + poolName);
        return nullptr;
    }
    return pool->GetTemplate();
}

TemplateObj* _TemplatePool::_Spawn() {
    TemplateObj* obj = nullptr;
    // Takes the most recently freed object first and drops entries whose object was destroyed.
    // With A, B, C free and C destroyed, C is discarded, B is handed out and A stays.
    while (!listGc.empty() && !obj) {
        obj = listGc.back().Get();
        listGc.pop_back();
    }
    if (!obj) obj = CreateObj();
    if (!obj) return nullptr;
    // AddToPool can free an object that is still listed as in use, so it may already be here and
    // must not be listed twice.
    if (Holds(curSpawnObjs, obj)) Engine::Debug::Log("--- PrefabPool already exist obj :" + obj->ToText());
    else curSpawnObjs.emplace_back(obj);
    // Needed on reuse too, since TemplateObj::Despawn clears the binding when the object comes
    // back.
    obj->Init(this);
    QvExtension::SetActiveSafe(obj->sceneObject(), true);
    return obj;
}

void _TemplatePool::_Despawn(TemplateObj* obj, bool isDestroy) {
    if (!obj) return;
    // An object being destroyed is listed as well; its entry later reads as empty and _Spawn drops
    // it.
    PushFree(obj);
    auto used = std::find_if(curSpawnObjs.begin(), curSpawnObjs.end(), [obj](const Engine::Ref<TemplateObj>& item) { return item == obj; });
    if (used != curSpawnObjs.end()) curSpawnObjs.erase(used);
    else Engine::Debug::Log("--- PrefabPool not exist obj :" + obj->ToText());
    // For an object being destroyed only the lists change; its parent and active flag are left
    // alone.
    if (isDestroy) return;
    Engine::Transform* own = transform();
    // An object moved elsewhere, such as under a TemplateSpawner with setToChild, comes back with
    // scale one; one that stayed here keeps its scale.
    if (obj->transform()->parent() != own) {
        obj->transform()->SetParent(own, true);
        obj->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    }
    obj->sceneObject()->SetActive(false);
}

void _TemplatePool::_DespawnAll() {
    for (const Engine::Ref<TemplateObj>& item : curSpawnObjs)
        if (TemplateObj* obj = item.Get()) PushFree(obj);
    curSpawnObjs.clear();
}

void _TemplatePool::AddToPool(TemplateObj* obj) {
    if (obj) PushFree(obj);
}

void _TemplatePool::PushFree(TemplateObj* obj) {
    if (Holds(listGc, obj)) Engine::Debug::Log("--- PrefabPool already exist obj :" + obj->ToText());
    else listGc.emplace_back(obj);
}

TemplateObj* _TemplatePool::CreateObj() {
    Engine::SceneObject* tmpl = GetTemplate();
    if (!tmpl) {
        Engine::Debug::LogError("The pool " + poolName + " has no template to clone", this);
        return nullptr;
    }
    Engine::SceneObject* clone = QvTools::AddSceneObj(sceneObject(), tmpl, false, false);
    if (!clone) return nullptr;
    TemplateObj* obj = clone->GetComponent<TemplateObj>();
    // The lists hold TemplateObj, so a clone of a template without that component is given one.
    if (!obj) obj = clone->AddComponent<TemplateObj>();
    obj->Init(this);
    return obj;
}

void _TemplatePool::Awake() {
    // A destroyed pool's entry reads as null, so its name can be taken over; a live one keeps it
    // and this pool stays unregistered.
    if (Registered(poolName)) {
        Engine::Debug::Log("--- PrefabPool already exist pool " + poolName);
        return;
    }
    DictPool[poolName] = this;
}

void _TemplatePool::OnDestroy() {
    auto found = DictPool.find(poolName);
    // A pool refused in Awake leaves the registered pool's entry in place.
    if (found != DictPool.end() && found->second == this) DictPool.erase(found);
}

void _TemplatePool::Reflect(Engine::Reflector<_TemplatePool>& r) { r.Field("poolName", &_TemplatePool::poolName, PoolKeyAttribute()); }

}  // namespace QvTool
