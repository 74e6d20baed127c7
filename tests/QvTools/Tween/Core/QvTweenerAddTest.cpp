#include "QvTools/Tween/Core/QvTweenerAdd.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Runtime/TweenPositionAdd.h"
#include "QvTools/Tween/TweenTest.h"

using Engine::Vector3;
using QvTool::QvTweenParams;
using QvTool::TweenPositionAdd;

class QvTweenerAdd : public TweenTest {};

// The start is the value when the component is made; made from code, its addValue is set after
// AddComponent and the tween still ends at start + addValue.
TEST_F(QvTweenerAdd, StartsFromTheValueAtCreationAndEndsAtStartPlusAddFromCode) {
    Engine::SceneObject* piece = Engine::SceneObject::Create("Piece");
    piece->transform()->SetLocalPosition({3, 0, 0});
    auto* tween = piece->AddComponent<TweenPositionAdd>();
    tween->addValue = Vector3(2, 1, 0);
    tween->SetTweenParam(QvTweenParams(1.0f));
    piece->transform()->SetLocalPosition({8, 0, 0});  // moved after creation: not the start
    Frames(1);
    EXPECT_EQ(tween->from(), Vector3(3, 0, 0));
    EXPECT_EQ(tween->to(), Vector3(5, 1, 0));
    Frames(70);
    EXPECT_EQ(piece->transform()->localPosition(), Vector3(5, 1, 0));
}
