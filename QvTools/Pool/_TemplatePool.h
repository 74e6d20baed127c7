#pragma once
// _TemplatePool: a pool of template clones found by its `poolName`, so that scene objects and
// state-graph actions spawn and return objects without a reference to the pool.
//
// The first pool of a name that wakes registers it; a later one logs "--- PrefabPool already exist
// pool <name>", stays unregistered and works only through direct references; destroying it leaves
// the first in place. Free objects are a stack (the last returned on top), objects in use a list
// in the order handed out; every object carries a TemplateObj bound to the pool that handed it
// out. Free objects live inactive under the pool's object. _DespawnAll only marks the objects in
// use as free: they stay active where they are (and still held by whoever held them) until
// handed out again. A pool whose subclass has no template to clone logs an error at every spawn
// that would need one and hands out nullptr. Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class TemplateObj;

class _TemplatePool : public Engine::Behaviour {
    ENGINE_TYPE(_TemplatePool, "QvTool._TemplatePool", Engine::Behaviour)
public:
    /// Pool name -> the pool that registered it.
    static inline std::unordered_map<std::string, Engine::Ref<_TemplatePool>> DictPool;

    std::string poolName = "newPool";
    /// Free objects; the back is the top.
    std::vector<Engine::Ref<TemplateObj>> listGc;
    /// Objects in use, in the order handed out.
    std::vector<Engine::Ref<TemplateObj>> curSpawnObjs;

    /// The named pool's _Spawn(); for an unregistered name the info line "Don't found Pool of name
    /// <name>" and nullptr.
    static TemplateObj* Spawn(const std::string& poolName);
    /// pool->_Despawn(obj, isDestroy); nothing without a pool.
    static void Despawn(_TemplatePool* pool, TemplateObj* obj, bool isDestroy);
    /// The named pool's _DespawnAll(); for an unregistered name the info line "Dont found pool name
    /// of <name>".
    static void DespawnAll(const std::string& poolName);
    /// The named pool's template; for an unregistered name "Don't found Pool of name <name>" and nullptr.
    static Engine::SceneObject* GetTemplate(const std::string& poolName);

    /// The top live free object (dead ones are dropped), else a new one, bound to this pool,
    /// listed as in use and switched on; nullptr when a new one cannot be made.
    TemplateObj* _Spawn();
    /// Marks `obj` free; unless `isDestroy`, puts it back under the pool's object (scale one) and
    /// switches it off.
    void _Despawn(TemplateObj* obj, bool isDestroy);
    /// Marks every object in use free, leaving each where it is.
    void _DespawnAll();
    /// Pushes `obj` on the free stack unless it is there already (then an info line).
    void AddToPool(TemplateObj* obj);
    /// A clone of GetTemplate() under the pool's object, bound to this pool; nullptr after an error
    /// line when there is no template.
    virtual TemplateObj* CreateObj();
    /// The template to clone next.
    virtual Engine::SceneObject* GetTemplate() = 0;

    /// Field "poolName".
    static void Reflect(Engine::Reflector<_TemplatePool>& r);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Pushes `obj` on the free stack, or logs that it is there already.
    void PushFree(TemplateObj* obj);
};

}  // namespace QvTool
