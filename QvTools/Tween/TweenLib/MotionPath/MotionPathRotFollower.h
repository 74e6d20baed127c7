#pragma once
// MotionPathRotFollower: turns its object to face along a MotionPath. In 2-D it turns about z: the
// angle of the direction of travel from the x axis plus `angelWithRight`, half a turn more going
// backward and half a turn more again for a negative world x scale. In 3-D its forward axis takes
// the direction (reversed going backward; kept where the path has no direction). Nothing without
// a path. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"

namespace Engine {
class Transform;
}

namespace QvTool {

class MotionPathRotFollower : public Engine::Behaviour {
    ENGINE_TYPE(MotionPathRotFollower, "QvTool.MotionPathRotFollower", Engine::Behaviour)
public:
    Engine::Ref<MotionPath> motionPath;
    bool is2d = true;
    float angelWithRight = 0.0f;

    void Follow(float uv, bool dirIsForward);

    /// Faces `target` along direction `v` (shared with the path-follower action).
    static void Face(Engine::Transform& target, const Engine::Vector3& v, bool dirIsForward, bool is2d,
                     float angelWithRight);

    /// Fields "motionPath", "is2d", "angelWithRight".
    static void Reflect(Engine::Reflector<MotionPathRotFollower>& r);
};

}  // namespace QvTool
