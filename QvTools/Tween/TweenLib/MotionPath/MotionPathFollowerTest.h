#pragma once
// MotionPathFollowerTest: drives a position follower and a facing follower from `curUv`, edited by
// hand: each change places the one and turns the other in the direction the value moved.
// OnValidate is the editor's value-changed hook. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollower.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathRotFollower.h"

namespace QvTool {

class MotionPathFollowerTest : public Engine::Behaviour {
    ENGINE_TYPE(MotionPathFollowerTest, "QvTool.MotionPathFollowerTest", Engine::Behaviour)
public:
    Engine::Ref<MotionPathFollower> posTarget;
    Engine::Ref<MotionPathRotFollower> rotTarget;
    float curUv = 0.0f;
    float preUv = 0.0f;

    void OnValidate();

    /// Fields "posTarget", "rotTarget", "curUv", "preUv".
    static void Reflect(Engine::Reflector<MotionPathFollowerTest>& r);
};

}  // namespace QvTool
