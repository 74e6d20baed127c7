#pragma once
// QvFindObj: makes its object reachable by a name typed in the editor (`findName`), from code,
// state graphs and other scenes.
//
// The first component of a name that wakes registers it; a later one of the same name stays
// unregistered and is reached by nobody, also after the first is gone. A component unregisters its
// name when it is destroyed, only while the name is its own. Lookups of an empty or unknown name
// give nullptr. Main thread only.

#include <string>
#include <unordered_map>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class QvFindObj : public Engine::Behaviour {
    ENGINE_TYPE(QvFindObj, "QvTool.QvFindObj", Engine::Behaviour)
public:
    /// Find name -> the component that registered it.
    static inline std::unordered_map<std::string, Engine::Ref<QvFindObj>> list;

    std::string findName;
    /// Deactivates GetSceneObj() right after registering.
    bool deactiveOnAwake = false;

    /// The object this name stands for: its own.
    virtual Engine::SceneObject* GetSceneObj();

    /// The registered component of `name`; nullptr for an empty or unregistered name.
    static QvFindObj* Get(const std::string& name);
    /// GetSceneObj() of the registered component; nullptr when unregistered.
    static Engine::SceneObject* GetObj(const std::string& name);
    /// The transform of GetObj(name); nullptr when unregistered.
    static Engine::Transform* GetTransform(const std::string& name);

    /// Fields "findName", "deactiveOnAwake".
    static void Reflect(Engine::Reflector<QvFindObj>& r);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace QvTool
