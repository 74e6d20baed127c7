/*
 * Checks that an object switches itself off after one second of being active, and that enabling it
 * again starts a full second anew.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Lifecycle/DeactiveCountTime.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

constexpr double kFrame = 0.125;

class DeactiveCountTime : public QvToolsTest {};

TEST_F(DeactiveCountTime, DeactivatesAfterActiveTimeCountedFromEachEnabling) {
    SceneObject* object = SceneObject::Create("Toast");
    object->AddComponent<QvTool::DeactiveCountTime>();

    // 7 frames of 0.125 s make 0.875 s, the eighth makes 1 s.
    Frames(7, kFrame);
    EXPECT_TRUE(object->activeSelf());
    Frames(1, kFrame);
    EXPECT_FALSE(object->activeSelf());

    object->SetActive(true);
    Frames(7, kFrame);
    EXPECT_TRUE(object->activeSelf()) << "a fresh second after enabling again";
    Frames(1, kFrame);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
