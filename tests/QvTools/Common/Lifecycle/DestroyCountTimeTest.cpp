/*
 * Checks that an object is destroyed after one second of enabled time, summed over its active
 * periods.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Lifecycle/DestroyCountTime.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

constexpr double kFrame = 0.125;

class DestroyCountTime : public QvToolsTest {};

TEST_F(DestroyCountTime, DestroysOnceEnabledForActiveTimeInAll) {
    SceneObject* object = SceneObject::Create("Effect");
    auto* counter = object->AddComponent<QvTool::DestroyCountTime>();
    Engine::Ref<SceneObject> alive(object);

    Frames(4, kFrame);
    object->SetActive(false);
    Frames(20, kFrame);
    EXPECT_FLOAT_EQ(counter->timeParam, 0.5f) << "time spent disabled does not count";
    object->SetActive(true);
    // The 0.5 s from before plus 3 frames of 0.125 s is 0.875 s; one more frame completes the
    // second.
    Frames(3, kFrame);
    EXPECT_TRUE(alive);
    Frames(1, kFrame);
    EXPECT_FALSE(alive);
}

}  // namespace
