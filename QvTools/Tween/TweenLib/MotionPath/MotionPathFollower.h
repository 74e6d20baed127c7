#pragma once
// MotionPathFollower: moves its object along a MotionPath at `speed` path units per second, in the
// physics step when `useFixedUpdate`. With `loop` it wraps round; without, it disables itself on
// the first step that passes the end (after placing itself there). On a path without length it
// stands still. Follow calls place it whatever the settings. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"

namespace QvTool {

class MotionPathFollower : public Engine::Behaviour {
    ENGINE_TYPE(MotionPathFollower, "QvTool.MotionPathFollower", Engine::Behaviour)
public:
    Engine::Ref<MotionPath> motionPath;
    /// The travelled-length fraction it starts at.
    float startPosition = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    float uv = 0.0f;
    bool useFixedUpdate = true;

    /// Places the object at the travelled-length fraction `at`.
    void Follow(float at);
    void Follow() { Follow(startPosition); }

    /// Fields "motionPath", "startPosition", "speed", "loop", "uv", "useFixedUpdate".
    static void Reflect(Engine::Reflector<MotionPathFollower>& r);

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace QvTool
