/*
 * Checks that Begin tweens a camera's field of view from its current value to a given one, or sets
 * the target at once if there is no duration to play.
 */
#include "QvTools/Tween/Runtime/TweenFOV.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using QvTool::TweenFOV;

class TweenFOVFixture : public TweenTest {
protected:
    Engine::Camera* MakeCamera() {
        auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->fieldOfView = 60.0f;
        return camera;
    }
};

TEST_F(TweenFOVFixture, BeginTweensFromTheCurrentFieldOfView) {
    Engine::Camera* camera = MakeCamera();
    TweenFOV* tween = TweenFOV::Begin(camera->sceneObject(), 1.0f, 30.0f);
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->from, 60.0f);
    Frames(30);  // the first frame fixes the start in Start, then steps in Update
    // Half of the one second has passed: 60 - 0.5 * 30 = 45.
    EXPECT_NEAR(camera->fieldOfView, 45.0f, 1e-3f);
    Frames(40);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    EXPECT_EQ(TweenFOV::Begin(camera->sceneObject(), 1.0f, 90.0f), tween);  // the object's tweener again
}

TEST_F(TweenFOVFixture, BeginWithoutDurationSetsTheEndAtOnce) {
    // Zero and negative durations act alike: the value is 20 before a frame has run, and the
    // tweener is returned disabled rather than null.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        Engine::Camera* camera = MakeCamera();
        TweenFOV* tween = TweenFOV::Begin(camera->sceneObject(), duration, 20.0f);
        ASSERT_NE(tween, nullptr);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
        EXPECT_FALSE(tween->enabled());
        // Each round makes its own camera, so the last one is removed first.
        Engine::DestroyImmediate(camera->sceneObject());
    }
}

}  // namespace
