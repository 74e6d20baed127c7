/*
 * Checks that one object's active flag is copied to another when the mirroring component is
 * enabled, and in later frames only if refreshOnUpdate is set. With the target missing, the
 * follower keeps its state.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Lifecycle/FollowActive.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

class FollowActive : public QvToolsTest {};

TEST_F(FollowActive, FollowerTakesTheTargetsFlagOnEnableAndEachFrameWhenAsked) {
    for (const bool refreshOnUpdate : {false, true}) {
        SCOPED_TRACE(refreshOnUpdate);
        SceneObject* target = SceneObject::Create("Target");
        SceneObject* follower = SceneObject::Create("Follower");
        target->SetActive(false);
        SceneObject* holder = SceneObject::Create("Holder");
        // Off while both ends are filled in, because enabling makes the first copy.
        holder->SetActive(false);
        auto* mirror = holder->AddComponent<QvTool::FollowActive>();
        mirror->goTarget = target;
        mirror->goFollower = follower;
        mirror->refreshOnUpdate = refreshOnUpdate;

        holder->SetActive(true);
        EXPECT_FALSE(follower->activeSelf());

        target->SetActive(true);
        Frames(1);
        // The target is on by now: with refreshing the follower matches it, without it the
        // follower keeps the earlier off state.
        EXPECT_EQ(follower->activeSelf(), refreshOnUpdate);
    }
}

TEST_F(FollowActive, MissingEndDoesNothing) {
    SceneObject* follower = SceneObject::Create("Follower");
    auto* mirror = SceneObject::Create("Holder")->AddComponent<QvTool::FollowActive>();
    mirror->goFollower = follower;
    mirror->refreshOnUpdate = true;
    Frames(2);
    EXPECT_TRUE(follower->activeSelf());
}

}  // namespace
