/*
 * Checks that the tween carries an object along an arc around a pivot given in world space, even
 * when the object is the child of a moved parent.
 */
#include "QvTools/Tween/Runtime/TweenSlerpPositionTo.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using QvTool::TweenSlerpPositionTo;
using Engine::Vector3;

class TweenSlerpPositionToFixture : public TweenTest {};

TEST_F(TweenSlerpPositionToFixture, SwingsInWorldSpaceFromWhereItStarts) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    parent->transform()->SetPosition({5, 5, 0});
    Engine::Transform* piece = Engine::SceneObject::Create("Piece")->transform();
    piece->SetParent(parent->transform(), false);
    auto* arc = piece->sceneObject()->AddComponent<TweenSlerpPositionTo>();
    arc->SetTweenParam(QvTool::QvTweenParams(1.0f));
    arc->offser = {5, 5, 0};
    arc->to = {5, 6, 0};
    piece->SetLocalPosition({1, 0, 0});  // moved after adding: the start is taken when it starts
    Frames(1);
    // The parent's (5, 5, 0) plus the local (1, 0, 0).
    EXPECT_EQ(arc->from(), Vector3(6, 5, 0));
    arc->Sample(0.5f);
    // Seen from the pivot (5, 5, 0) the swing goes from (1, 0) to (0, 1), so half way is 45
    // degrees on a circle of radius 1, about 5.707 on both axes; a straight blend would give 5.5.
    EXPECT_NEAR(piece->position().x, 5.0f + std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(piece->position().y, 5.0f + std::sqrt(0.5f), 1e-5f);
    Frames(70);
    EXPECT_NEAR(piece->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(piece->position().y, 6.0f, 1e-5f);
}

}  // namespace
