#pragma once
// TemplateSpawner: a placeholder that holds one object from the named template pool of its
// `poolName`, optionally as its child (`setToChild`) or following its position (`isFollow`, when
// not a child). Spawners of one name are spawned and returned together, in registration order;
// the name is read when the spawner wakes and when it is destroyed. Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Pool/TemplateObj.h"

namespace QvTool {

class TemplateSpawner : public Engine::Behaviour {
    ENGINE_TYPE(TemplateSpawner, "QvTool.TemplateSpawner", Engine::Behaviour)
public:
    /// Pool name -> spawners in registration order.
    static inline std::unordered_map<std::string, std::vector<Engine::Ref<TemplateSpawner>>> DictSpawner;

    std::string poolName = "newPool";
    bool setToChild = false;
    bool isFollow = false;
    /// The object held; none when empty.
    Engine::Ref<TemplateObj> curObj;

    /// Takes an object from the pool unless one is held (as a child at local zero, scale one, with
    /// `setToChild`); nullptr when the pool cannot give one.
    TemplateObj* Spawn();
    /// Returns the object held to its pool.
    void Despawn();

    /// Spawn() / Despawn() on every spawner of the name; for an unregistered name the info line
    /// "Don't found spawner name of <name>".
    static void SpawnAll(const std::string& poolName);
    static void DespawnAll(const std::string& poolName);

    /// Fields "poolName", "setToChild", "isFollow"; bindable methods "Spawn", "Despawn".
    static void Reflect(Engine::Reflector<TemplateSpawner>& r);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace QvTool
