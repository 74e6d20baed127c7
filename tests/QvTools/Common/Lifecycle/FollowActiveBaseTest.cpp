/*
 * Tests the follower template through a small subclass that copies the scale and counts its calls.
 * Enabling the holder copies the target's active flag to the follower and calls OnFollow; with
 * refreshOnUpdate, OnFollow runs once more per frame while the target is set.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Lifecycle/FollowActiveBase.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

class ScaleFollower : public QvTool::FollowActiveBase<Engine::Transform> {
    ENGINE_TYPE(ScaleFollower, "Tests.ScaleFollower", QvTool::FollowActiveBase<Engine::Transform>)
public:
    int follows = 0;
    void OnFollow() override {
        ++follows;
        follower->SetLocalScale(target->localScale());
    }
};

class FollowActiveBase : public QvToolsTest {};

TEST_F(FollowActiveBase, CopiesTheFlagThenAlwaysFollows) {
    SceneObject* target = SceneObject::Create("Target");
    SceneObject* follower = SceneObject::Create("Follower");
    target->SetActive(false);
    target->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject* holder = SceneObject::Create("Holder");
    // Kept off until the fields are set, since the first copy happens on enabling.
    holder->SetActive(false);
    auto* mirror = holder->AddComponent<ScaleFollower>();
    mirror->target = target->transform();
    mirror->follower = follower->transform();
    mirror->refreshOnUpdate = true;

    holder->SetActive(true);
    EXPECT_FALSE(follower->activeSelf());
    EXPECT_EQ(follower->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(mirror->follows, 1);

    Frames(2);
    EXPECT_EQ(mirror->follows, 3) << "OnFollow runs also when the flag already matches";

    // A missing target stops the calls: the count stays at 3 although a frame runs.
    mirror->target = nullptr;
    Frames(1);
    EXPECT_EQ(mirror->follows, 3);
}

}  // namespace
