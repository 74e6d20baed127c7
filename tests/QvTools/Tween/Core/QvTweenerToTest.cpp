/*
 * Checks that a tweener given only its target reads its start from the object on its first frame,
 * then keeps that start for sampling and for replays.
 */
#include "QvTools/Tween/Core/QvTweenerTo.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Runtime/TweenPositionTo.h"
#include "QvTools/Tween/TweenTest.h"

using Engine::Vector3;
using QvTool::QvTweenParams;
using QvTool::TweenPositionTo;

class QvTweenerTo : public TweenTest {};

// The start is the value when the tweener starts, not when it is made; a replay keeps it.
TEST_F(QvTweenerTo, CapturesItsStartWhenItStartsAndKeepsItOnReplay) {
    Engine::SceneObject* piece = Engine::SceneObject::Create("Piece");
    auto* tween = piece->AddComponent<TweenPositionTo>();
    tween->to = Vector3(10, 0, 0);
    tween->SetTweenParam(QvTweenParams(1.0f));
    piece->transform()->SetLocalPosition({4, 0, 0});
    Frames(1);
    EXPECT_EQ(tween->from(), Vector3(4, 0, 0));
    // Halfway from 4 to 10 is 4 + 0.5 * 6 = 7.
    tween->Sample(0.5f);
    EXPECT_EQ(piece->transform()->localPosition(), Vector3(7, 0, 0));

    Frames(70);
    EXPECT_EQ(piece->transform()->localPosition(), Vector3(10, 0, 0));
    piece->transform()->SetLocalPosition({1, 0, 0});
    // The replay writes the kept start at once, without a frame: the piece jumps from 1 back to 4,
    // and 1 is not taken as a new start.
    tween->RePlayForward();
    EXPECT_EQ(piece->transform()->localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(tween->from(), Vector3(4, 0, 0));
}
