/*
 * Blends a panel between two other rectangles and checks position, scale, size and rotation
 * together. Both ends are references to live transforms, and Sample writes the blend to the panel
 * straight away, so no frames are run. If an end is not set, the panel is left alone.
 */
#include "QvTools/Tween/Runtime/TweenRectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using namespace QvTool;
using Engine::Vector2;
using Engine::Vector3;

class TweenRectTransformFixture : public TweenTest {
protected:
    static Engine::RectTransform* MakeRect(const char* name, const Vector3& position, const Vector2& size, float angleZ) {
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        auto* rt = go->AddComponent<Engine::RectTransform>();
        rt->SetPosition(position);
        QvExtension::SetSize(rt, size);
        rt->SetRotation(Engine::Quaternion::Euler({0, 0, angleZ}));
        return rt;
    }
};

TEST_F(TweenRectTransformFixture, BlendsPositionScaleSizeAndRotation) {
    Engine::RectTransform* a = MakeRect("A", {0, 0, 0}, {100, 50}, 0);
    Engine::RectTransform* b = MakeRect("B", {20, 10, 0}, {200, 150}, 60);
    b->SetLocalScale({3, 3, 1});
    // The panel starts with values unlike either end, so a property that the tween fails to write
    // shows up.
    Engine::RectTransform* panel = MakeRect("Panel", {-5, -5, 0}, {10, 10}, 0);
    auto* tween = panel->sceneObject()->AddComponent<TweenRectTransform>();
    tween->from = Engine::Ref<Engine::RectTransform>(a);
    tween->to = Engine::Ref<Engine::RectTransform>(b);
    // Each expected value is the midpoint: x is (0 + 20) / 2 = 10, scale (1 + 3) / 2 = 2, width
    // (100 + 200) / 2 = 150 and the angle 60 / 2 = 30.
    tween->Sample(0.5f);
    EXPECT_NEAR(panel->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(panel->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(panel->localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(QvExtension::GetSize(panel).x, 150.0f, 1e-3f);
    EXPECT_NEAR(QvExtension::GetSize(panel).y, 100.0f, 1e-3f);
    EXPECT_NEAR(panel->eulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TweenRectTransformFixture, WithoutBothEndsNothingChanges) {
    Engine::RectTransform* a = MakeRect("A", {0, 0, 0}, {100, 50}, 0);
    Engine::RectTransform* panel = MakeRect("Panel", {-5, -5, 0}, {10, 10}, 0);
    auto* tween = panel->sceneObject()->AddComponent<TweenRectTransform>();
    tween->from = Engine::Ref<Engine::RectTransform>(a);
    // Only from is set. Even at factor 1 the sample writes nothing, neither the known end nor a
    // part of it.
    tween->Sample(1.0f);
    EXPECT_EQ(panel->position(), Vector3(-5, -5, 0));
    EXPECT_EQ(QvExtension::GetSize(panel), Vector2(10, 10));
}

}  // namespace
