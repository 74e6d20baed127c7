#pragma once
// ActivePool: a named pool of clones of one `template` whose free objects are simply the inactive
// ones: an object returns by being switched off; destroyed ones stay listed and are skipped.
//
// The first pool of a name that wakes registers it; a later one logs two errors ("already
// contains this pool,The old Pool:" with the old pool as context, "The new Pool:" with itself) and
// stays unregistered. Without a template nothing can be made: an error line, and nullptr.
// Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class ActivePool : public Engine::Behaviour {
    ENGINE_TYPE(ActivePool, "QvTool.ActivePool", Engine::Behaviour)
public:
    /// Pool name -> the pool that registered it.
    static inline std::unordered_map<std::string, Engine::Ref<ActivePool>> Pools;

    std::string poolName = "newPool";
    Engine::Ref<Engine::SceneObject> defaultParent;
    Engine::Ref<Engine::SceneObject> template_;
    bool isChangeLayer = true;
    /// The objects it made, in creation order.
    std::vector<Engine::Ref<Engine::SceneObject>> goList;

    /// `defaultParent`, else its own object.
    Engine::SceneObject* parent() const;
    /// The first live object whose own flag is off, else a new clone under parent(); switched on.
    Engine::SceneObject* Spawn();

    /// The named pool's Spawn(); nullptr (and no log) for an unregistered name.
    static Engine::SceneObject* Spawn(const std::string& poolName);
    static void AddPool(ActivePool* pool);
    static void RemovePool(ActivePool* pool);

    /// Fields "poolName", "defaultParent", "template", "isChangeLayer".
    static void Reflect(Engine::Reflector<ActivePool>& r);

protected:
    void Awake() override { AddPool(this); }
    void OnDestroy() override { RemovePool(this); }
};

}  // namespace QvTool
