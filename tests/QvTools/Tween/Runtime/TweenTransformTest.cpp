/*
 * Checks the tweens that blend an object's position, scale and rotation towards those of a target
 * transform. The tests share a piece left at its default pose and a slot posed away from it.
 * Sample looks at a single moment, while Frames lets a tween run to its end. The cases differ in
 * where the start pose comes from, whether the piece becomes the target's child, and whether there
 * is a target at all.
 */
#include "QvTools/Tween/Runtime/TweenTransform.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Runtime/QvTweenExtension.h"
#include "QvTools/Tween/Runtime/TweenTransformTo.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using namespace QvTool;
using Engine::Quaternion;
using Engine::Vector3;

class TweenTransformFixture : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        piece = Engine::SceneObject::Create("Piece")->transform();
        slot = Engine::SceneObject::Create("Slot")->transform();
        // Measured from the piece's default pose, half way to the slot is x 5, scale 1.5 and 45
        // degrees.
        slot->SetPosition({10, 0, 0});
        slot->SetLocalScale({2, 2, 2});
        slot->SetRotation(Quaternion::Euler({0, 0, 90}));
    }

    // Position and angle are world values but the scale is local, so the expected scale depends on
    // the parent. The z of the position and the y and z of the scale are not compared.
    static void ExpectPose(const Engine::Transform* t, const Vector3& position, const Vector3& scale, float angleZ) {
        EXPECT_NEAR(t->position().x, position.x, 1e-4f);
        EXPECT_NEAR(t->position().y, position.y, 1e-4f);
        EXPECT_NEAR(t->localScale().x, scale.x, 1e-4f);
        EXPECT_NEAR(t->eulerAngles().z, angleZ, 1e-3f);
    }

    Engine::Transform* piece = nullptr;
    Engine::Transform* slot = nullptr;
};

TEST_F(TweenTransformFixture, TransformToBlendsFromTheLivePoseAndEndsOnTheTargetsPose) {
    bool finished = false;
    TweenTransform* tween = QvTweenExtension::QvTransformTo(piece, slot, QvTweenParams(1.0f), [&] { finished = true; });
    ASSERT_NE(tween, nullptr);
    tween->Sample(0.5f);
    ExpectPose(piece, {5, 0, 0}, {1.5f, 1.5f, 1.5f}, 45);
    tween->Sample(0.5f);  // from the live pose again: half of the remaining way
    ExpectPose(piece, {7.5f, 0, 0}, {1.75f, 1.75f, 1.75f}, 67.5f);
    Frames(70);
    EXPECT_TRUE(finished);
    ExpectPose(piece, {10, 0, 0}, {2, 2, 2}, 90);
    EXPECT_EQ(piece->parent(), nullptr);
}

TEST_F(TweenTransformFixture, WithoutFromStartsFromThePoseCapturedOnce) {
    piece->SetPosition({-10, 0, 0});
    TweenTransform* tween = QvTweenExtension::QvTransform(piece, nullptr, slot, QvTweenParams(1.0f), false);
    tween->Sample(0.5f);
    ExpectPose(piece, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, 45);
    tween->Sample(0.5f);  // the start stays the captured pose
    // Half way from -10 to 10 is 0 again; starting from the live pose, the second sample would
    // have reached 5.
    ExpectPose(piece, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, 45);
    EXPECT_EQ(tween->pose().mPos, Vector3(-10, 0, 0));
}

TEST_F(TweenTransformFixture, ReparentsOnlyAtExactlyOne) {
    // The last argument asks for the piece to become the slot's child.
    TweenTransform* tween = QvTweenExtension::QvTransformTo(piece, slot, QvTweenParams(1.0f), true);
    tween->Sample(0.999f);
    EXPECT_EQ(piece->parent(), nullptr);
    tween->Sample(1.0f);
    EXPECT_EQ(piece->parent(), slot);
    // The piece's scale of 2 under the slot's scale of 2 leaves a local scale of 1.
    ExpectPose(piece, {10, 0, 0}, {1, 1, 1}, 90);  // world pose kept; the local scale is now relative
}

TEST_F(TweenTransformFixture, WithoutToNothingChanges) {
    piece->SetPosition({3, 0, 0});
    TweenTransform* tween = QvTweenExtension::QvTransformTo(piece, nullptr, QvTweenParams(1.0f), true);
    // Even the final sample does nothing without a target: no move, no new parent although one was
    // asked for, and no start pose captured.
    tween->Sample(1.0f);
    EXPECT_EQ(piece->position(), Vector3(3, 0, 0));
    EXPECT_EQ(piece->parent(), nullptr);
    EXPECT_FALSE(tween->pose().captured);
}

TEST_F(TweenTransformFixture, ToFormMovesItsOwnTransform) {
    auto* tween = piece->sceneObject()->AddComponent<TweenTransformTo>();
    tween->to = Engine::Ref<Engine::Transform>(slot);
    tween->SetTweenParam(QvTweenParams(0.5f));
    // 40 frames outlast the 0.5 s duration, after which the component is found disabled.
    Frames(40);
    ExpectPose(piece, {10, 0, 0}, {2, 2, 2}, 90);
    EXPECT_FALSE(tween->enabled());
}

}  // namespace
