#pragma once
// RandomFollowTransform: places `follower` on one of several marker transforms chosen at random,
// copying its world position (setPos), world rotation (setRot) and local scale (setLocalScale).
//
// It places when it starts (randomOnStart without randomOnEnalbe) or on every enabling
// (randomOnEnalbe). Without a follower, or with no targets, nothing happens; SetTo with an index
// outside `targets` logs a warning and does nothing. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

namespace QvTool {

class RandomFollowTransform : public Engine::Behaviour {
    ENGINE_TYPE(RandomFollowTransform, "QvTool.RandomFollowTransform", Engine::Behaviour)
public:
    Engine::Ref<Engine::Transform> follower;
    std::vector<Engine::Ref<Engine::Transform>> targets;
    bool randomOnStart = true;
    bool randomOnEnalbe = false;
    bool setPos = true;
    bool setRot = true;
    bool setLocalScale = false;

    /// Set on a uniformly random target.
    virtual void Begin();
    /// Set on targets[index].
    virtual void SetTo(int index);
    /// Copies `t`'s placement to the follower; nothing when either is missing.
    void Set(Engine::Transform* t);
    /// Editor aid: a new empty child "target_<n>" (n = the number of targets) of this object, at
    /// the follower's world position and rotation with its local scale, appended to targets.
    /// Nothing without a follower.
    void AddToArray();
    /// The editor reset: the follower is this object's own transform.
    void Reset();

    static void Reflect(Engine::Reflector<RandomFollowTransform>& r);

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace QvTool
