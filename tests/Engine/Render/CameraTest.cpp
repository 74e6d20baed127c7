/*
 * Checks how the camera maps points between world, screen, viewport and device space, how cameras
 * are ordered, and how the main one is picked. Each test fixes the screen size where pixels
 * matter, builds cameras through the RenderTest helpers and compares results with numbers worked
 * out by hand. Conversions are checked in both directions, so a mistake in one cannot be hidden by
 * its inverse. Screen and viewport points carry the distance from the camera in z, and their y
 * grows upwards.
 */
#include "Engine/Render/Camera.h"

#include <gtest/gtest.h>

#include "Engine/Render/RenderTest.h"

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Ray;
using Engine::Rect;
using Engine::Screen;
using Engine::Vector3;

namespace {

// Has the same name as the engine class, so the tests must write Engine::Camera in full to reach
// the real type.
class Camera : public RenderTest {};

// Compares each axis on its own, so a failure shows which coordinate is off. The default tolerance
// absorbs float error from the matrix and its inverse.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace


TEST_F(Camera, OrthographicConversions) {
    Screen::SetPlatformSize(200, 100, 96.0f);
    Engine::Camera* camera = MakeCamera(5.0f, {1.0f, 2.0f, -10.0f});
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // Size 5 shows 10 units over 100 pixels, so one unit is 10 pixels. World x 11 is 10 units
    // right of the camera at x 1, giving 100 + 10 * 10 = 200. Screen z is the distance from the
    // camera, so world z 5 seen from z -10 gives 15.
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{1.0f, 2.0f, 0.0f}, {100.0f, 50.0f, 10.0f}},     // centre
        {{-9.0f, -3.0f, 0.0f}, {0.0f, 0.0f, 10.0f}},      // bottom-left: 10 units left (5 * aspect 2), 5 down
        {{11.0f, 7.0f, 5.0f}, {200.0f, 100.0f, 15.0f}},   // top-right, farther away
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToViewportPoint(c.world), camera->ScreenToViewportPoint(c.screen));
        ExpectNear(camera->ViewportToScreenPoint(camera->WorldToViewportPoint(c.world)), c.screen);
    }
    // Device space has its origin at the top-left.
    ExpectNear(camera->WorldToDevicePoint({-9.0f, 7.0f, 0.0f}), {0.0f, 0.0f, 10.0f});
    // An orthographic ray runs parallel to the view direction and starts on the near plane, not at
    // the camera's position.
    const Ray ray = camera->ScreenPointToRay({100.0f, 50.0f, 0.0f});
    ExpectNear(ray.direction, Vector3::forward());
    ExpectNear(ray.origin, {1.0f, 2.0f, -10.0f + camera->nearClipPlane});
}

TEST_F(Camera, PerspectiveRoundTrip) {
    Screen::SetPlatformSize(160, 90, 96.0f);
    Engine::Camera* camera = MakeCamera();
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->transform()->SetRotation(Quaternion::Euler(10.0f, 20.0f, 0.0f));
    // Straight ahead lands in the middle at its distance.
    ExpectNear(camera->WorldToScreenPoint(camera->transform()->position() + camera->transform()->forward() * 7.0f), {80.0f, 45.0f, 7.0f});
    // Covers two opposite corners and an off-centre point at different depths. The looser
    // tolerance allows for the error that the perspective divide adds at distance 50.
    for (const Vector3 screen : {Vector3(0.0f, 0.0f, 1.0f), Vector3(160.0f, 90.0f, 50.0f), Vector3(30.0f, 70.0f, 3.5f)})
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 2e-3f);
    // The top edge of the view is fieldOfView / 2 above the axis.
    Engine::Camera* level = MakeCamera();
    // Leaves fieldOfView unset, so the 30 degree expectations below also pin the default to 60.
    level->orthographic = false;
    const Vector3 top = level->ViewportToWorldPoint({0.5f, 1.0f, 10.0f});
    EXPECT_NEAR(top.y, 10.0f * std::tan(glm::radians(30.0f)), 1e-3f);
    // The same edge seen as a ray: halfway across and at the very top, it leans 30 degrees away
    // from forward.
    const Ray ray = level->ViewportPointToRay({0.5f, 1.0f, 0.0f});
    EXPECT_NEAR(Vector3::Angle(ray.direction, Vector3::forward()), 30.0f, 1e-2f);
}

TEST_F(Camera, ViewMatrixOverrideAndReset) {
    Engine::Camera* camera = MakeCamera(5.0f, {0.0f, 0.0f, -10.0f});
    const Matrix4x4 following = camera->worldToCameraMatrix();
    // A point in front has a negative camera-space z.
    EXPECT_NEAR(following.MultiplyPoint({0.0f, 0.0f, 0.0f}).z, -10.0f, 1e-5f);

    // Multiplying on the left applies the shift after the view transform, in camera space. World x
    // 3 becomes 3 - 3 = 0, which is why that point lands in the viewport's centre below.
    const Matrix4x4 shifted = Matrix4x4(glm::translate(glm::mat4(1.0f), glm::vec3(-3.0f, 0.0f, 0.0f))) * following;
    camera->SetWorldToCameraMatrix(shifted);
    camera->transform()->SetPosition({100.0f, 0.0f, -10.0f});  // ignored while overridden
    ExpectNear(camera->WorldToViewportPoint({3.0f, 0.0f, 0.0f}), {0.5f, 0.5f, 10.0f});

    // After the reset the camera follows its transform again, including the move made during the
    // override, so x 100 is now the centre.
    camera->ResetWorldToCameraMatrix();
    ExpectNear(camera->WorldToViewportPoint({100.0f, 0.0f, 0.0f}), {0.5f, 0.5f, 10.0f});
}

TEST_F(Camera, MainAndDepthOrder) {
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    // MakeCamera tags its object MainCamera, so this one has to be untagged to be listed in
    // allCameras but passed over by main.
    Engine::Camera* back = MakeCamera();
    back->depth = 5.0f;
    back->sceneObject()->tag = "Untagged";
    Engine::Camera* front = MakeCamera();
    front->depth = -1.0f;
    Engine::Camera* last = MakeCamera();
    last->depth = 5.0f;
    // Sorted by ascending depth; back and last tie at 5 and stay in creation order.
    EXPECT_EQ(Engine::Camera::allCameras(), (std::vector<Engine::Camera*>{front, back, last}));
    EXPECT_EQ(Engine::Camera::main(), front);
    // Disabling the component and deactivating its object both drop a camera from main and from
    // the list. Only back remains then, and its tag keeps it from becoming main.
    front->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::main(), last);
    last->sceneObject()->SetActive(false);
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    EXPECT_EQ(Engine::Camera::allCameras(), (std::vector<Engine::Camera*>{back}));
}

TEST_F(Camera, ViewportRectScalesPixelRect) {
    Screen::SetPlatformSize(400, 200, 96.0f);
    Engine::Camera* camera = MakeCamera();
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    // The right half of a 400x200 screen starts at x 200 and is 200x200, so the aspect comes from
    // this area and not from the screen. Its centre is 200 + 100 = 300 across.
    EXPECT_EQ(camera->pixelRect(), Rect(200.0f, 0.0f, 200.0f, 200.0f));
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {300.0f, 100.0f, 10.0f});
}
