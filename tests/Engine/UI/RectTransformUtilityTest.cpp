/*
 * Checks the conversion between screen points and points on a RectTransform, in both directions,
 * along with the hit test built on it. Tests place one rect, project known local points to the
 * screen, convert them back and compare. A null camera stands for an overlay, where screen x and y
 * equal world x and y; the last test passes a real camera in both projections.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/UI/RectLayoutTest.h"
#include "Engine/UI/RectTransformUtility.h"

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Shares its name with the class under test, so the tests spell that one out as
// Engine::RectTransformUtility.
class RectTransformUtility : public RectLayoutTest {};

void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(RectTransformUtility, OverlayScreenPointsRoundTripThroughATurnedScaledRect) {
    Engine::RectTransform* rt = MakeRect("Panel", nullptr, {100, 50});
    rt->SetLocalPosition({400, 300, 0});
    rt->SetLocalScale({2, 2, 1});
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 90));

    // From the rect's centre (400, 300) the point is (-20, 40) away. Undoing the 90 degree turn
    // gives (40, 20), and undoing the scale of 2 gives (20, 10).
    Vector2 local;
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {380, 340}, nullptr, local));
    ExpectNear(local, Vector2(20, 10));

    // Local points within the half extents 50 and 25; the second sits one unit inside a corner.
    const Vector2 samples[] = {{0, 0}, {-49, 24}, {30, -20}};
    for (const Vector2& point : samples) {
        const Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, rt->TransformPoint(point));
        Vector2 back;
        ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, nullptr, back));
        ExpectNear(back, point);
        EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, nullptr));
    }
    // Turned a quarter, the 100-wide rect spans 100 pixels up the screen, 200 with the scale.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, {400, 395}, nullptr));
    // 105 pixels up is 52.5 local units along the width, just past the half width of 50.
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, {400, 405}, nullptr));
    // 60 pixels sideways is 30 local units along the height, past the half height of 25.
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, {460, 300}, nullptr));
}

TEST_F(RectTransformUtility, TiltedRectsAreHitOnTheirPlaneAndEdgeOnRectsNotAtAll) {
    Engine::RectTransform* rt = MakeRect("Panel", nullptr, {100, 100});
    rt->SetLocalPosition({200, 200, 10});
    rt->SetLocalRotation(Quaternion::Euler(0, 60, 0));
    Vector3 world;
    // Without a camera the ray runs along z, so x and y come back unchanged and only z depends on
    // the tilt. Ten units off centre on a 60 degree tilt is local x = 10 / cos 60 = 20, still
    // inside the rect.
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, {210, 205}, nullptr, world));
    EXPECT_NEAR(world.x, 210, 1e-3f);
    EXPECT_NEAR(world.y, 205, 1e-3f);
    EXPECT_NEAR(rt->InverseTransformPoint(world).z, 0, 1e-3f) << "the point lies on the rect's plane";

    rt->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // A recognisable value: at 90 degrees the ray runs parallel to the plane, and the failed call
    // must leave the output as it was.
    Vector2 local(7, 7);
    EXPECT_FALSE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {200, 200}, nullptr, local));
    EXPECT_EQ(local, Vector2(7, 7));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, {200, 200}, nullptr));
}

TEST_F(RectTransformUtility, CameraScreenPointsRoundTripOnAWorldSpaceRect) {
    auto* cam = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    Engine::RectTransform* rt = MakeRect("Sign", nullptr, {200, 100});
    rt->SetLocalPosition({1, 2, 0});
    // Shrinks the 200 x 100 rect to 2 x 1 world units, ten units in front of the camera.
    rt->SetLocalScale({0.01f, 0.01f, 0.01f});
    rt->SetLocalRotation(Quaternion::Euler(0, 30, 10));
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        cam->orthographic = orthographic;
        const Vector2 samples[] = {{0, 0}, {-90, 40}, {60, -45}};
        for (const Vector2& point : samples) {
            const Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint(point));
            Vector2 back;
            ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, cam, back));
            // The tolerance is in local units, so 0.05 here is 0.0005 in the world.
            EXPECT_NEAR(back.x, point.x, 0.05f);
            EXPECT_NEAR(back.y, point.y, 0.05f);
            EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, cam));
        }
        // Local x 120 lies on the rect's plane but beyond its half width of 100.
        const Vector2 outside = Engine::RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint(Vector3(120, 0, 0)));
        EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, outside, cam));
    }
}
