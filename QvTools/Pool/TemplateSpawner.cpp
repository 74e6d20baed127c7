/*
 * Keeps one pooled object per spawner and lets all spawners of a name be filled or emptied
 * together. Awake lists the spawner in DictSpawner and OnDestroy takes it out; SpawnAll and
 * DespawnAll walk that list and call the instance methods. Objects are taken from the
 * _TemplatePool of the same name and go back through TemplateObj::Despawn, while Update moves a
 * following object along.
 */
#include "QvTools/Pool/TemplateSpawner.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Pool/_TemplatePool.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {
namespace {

const std::vector<Engine::Ref<TemplateSpawner>>* Spawners(const std::string& poolName) {
    auto found = TemplateSpawner::DictSpawner.find(poolName);
    if (found == TemplateSpawner::DictSpawner.end()) {
        Engine::Debug::Log("Don't found spawner name of " + poolName);
        return nullptr;
    }
    // Points into the map itself, so callers copy the list before running anything that may change
    // it. A list whose spawners are all gone is still found, because OnDestroy leaves the key in
    // place, and then no info line appears.
    return &found->second;
}

}  // namespace

TemplateObj* TemplateSpawner::Spawn() {
    // A held object that was destroyed reads as empty, so a new one is taken. One still alive is
    // kept and, with setToChild, put back at local zero.
    if (!curObj) curObj = _TemplatePool::Spawn(poolName);
    TemplateObj* obj = curObj.Get();
    if (obj && setToChild) {
        obj->transform()->SetParent(transform(), true);
        obj->transform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
        obj->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    }
    return obj;
}

void TemplateSpawner::Despawn() {
    if (TemplateObj* obj = curObj.Get()) obj->Despawn(false);
    curObj = nullptr;
}

void TemplateSpawner::SpawnAll(const std::string& poolName) {
    if (const auto* spawners = Spawners(poolName)) {
        // Over a copy: spawning wakes objects, which may add or remove spawners.
        const std::vector<Engine::Ref<TemplateSpawner>> held = *spawners;
        for (const Engine::Ref<TemplateSpawner>& spawner : held)
            if (TemplateSpawner* alive = spawner.Get()) alive->Spawn();
    }
}

void TemplateSpawner::DespawnAll(const std::string& poolName) {
    if (const auto* spawners = Spawners(poolName)) {
        // Copied because returning objects switches them off, which can run code that adds or
        // removes spawners.
        const std::vector<Engine::Ref<TemplateSpawner>> held = *spawners;
        for (const Engine::Ref<TemplateSpawner>& spawner : held)
            if (TemplateSpawner* alive = spawner.Get()) alive->Despawn();
    }
}

void TemplateSpawner::Awake() { DictSpawner[poolName].emplace_back(this); }

void TemplateSpawner::OnDestroy() {
    auto found = DictSpawner.find(poolName);
    if (found == DictSpawner.end()) return;
    std::erase_if(found->second, [this](const Engine::Ref<TemplateSpawner>& item) { return item == this; });
}

void TemplateSpawner::Update() {
    TemplateObj* obj = curObj.Get();
    if (obj && isFollow && !setToChild) obj->transform()->SetPosition(transform()->position());
}

void TemplateSpawner::Reflect(Engine::Reflector<TemplateSpawner>& r) {
    r.Field("poolName", &TemplateSpawner::poolName, PoolKeyAttribute())
        .Field("setToChild", &TemplateSpawner::setToChild)
        .Field("isFollow", &TemplateSpawner::isFollow)
        .Method("Spawn", &TemplateSpawner::Spawn)
        .Method("Despawn", &TemplateSpawner::Despawn);
}

}  // namespace QvTool
