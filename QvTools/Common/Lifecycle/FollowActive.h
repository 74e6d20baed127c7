#pragma once
// FollowActive: keeps `goFollower`'s own active flag equal to `goTarget`'s, each time the
// component is enabled and, with `refreshOnUpdate`, every frame. Either end unset: nothing. Main
// thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class FollowActive : public Engine::Behaviour {
    ENGINE_TYPE(FollowActive, "QvTool.FollowActive", Engine::Behaviour)
public:
    Engine::Ref<Engine::SceneObject> goFollower;
    Engine::Ref<Engine::SceneObject> goTarget;
    bool refreshOnUpdate = false;

    /// Copies the target's own active flag to the follower when they differ.
    virtual void Refresh();

    static void Reflect(Engine::Reflector<FollowActive>& r);

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;
};

}  // namespace QvTool
