#pragma once
// _QvGlobalGroup: the common base of group members (see QvGlobalGroup<T>): what a member stands for.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class _QvGlobalGroup : public Engine::Behaviour {
    ENGINE_TYPE(_QvGlobalGroup, "QvTool._QvGlobalGroup", Engine::Behaviour)
public:
    /// The object the group's operations switch on and off or destroy.
    virtual Engine::SceneObject* GetSceneObject() = 0;
};

}  // namespace QvTool
