/*
 * Checks the shake service by reading the camera's view matrix, since a shake changes the view and
 * leaves the transform in place. The helpers separate the shake's share from the camera's own view
 * and predict the random axis signs. The fixture sets up one camera with a service and counts its
 * start, completion and callback signals. The tests then step fixed frames and compare offsets
 * with the sine and cosine formula, or check that ending and cancelling restore the plain view.
 * Order matters: signs must be peeked before a shake draws them.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Camera/_CameraShake.h"
#include "QvTools/QvToolsTest.h"

using Engine::Camera;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Service = QvTool::_CameraShake;

namespace {

// In radians per second, so one frame advances the phase by 80 / 60 = 1.33.
constexpr float kSpeed = 80.0f;
constexpr double kFrame = 1.0 / 60.0;

struct Signs {
    float x, y, z;
};

// The axis signs the next shake will draw, leaving the generator where it was.
Signs PeekSigns() {
    // Drawing advances the shared generator, so its state is put back for the shake to draw the
    // same vector.
    const auto saved = Engine::Random::state;
    const Vector3 seed = Engine::Random::insideUnitSphere();
    Engine::Random::state = saved;
    // The threshold is 0.5 rather than 0, so a component of 0.3 gives -1. It has to match the
    // service's own rule, or the expected signs would be wrong.
    return {seed.x > 0.5f ? 1.0f : -1.0f, seed.y > 0.5f ? 1.0f : -1.0f, seed.z > 0.5f ? 1.0f : -1.0f};
}

// Multiplying by local-to-world cancels the world-to-local factor. For an unshaken camera this
// leaves the z flip alone, not the identity.
glm::mat4 ShakePart(const Camera& cam) {
    // The view is the shake's TRS times the camera's world-to-local matrix; take the latter away.
    return glm::mat4(cam.worldToCameraMatrix()) * glm::mat4(cam.transform()->localToWorldMatrix());
}

// Column 3 holds the translation, as glm matrices are stored by column.
Vector3 ViewOffset(const Camera& cam) { return Vector3(glm::vec3(ShakePart(cam)[3])); }

// True when the view is the plain one: world-to-local with z negated, as the camera looks along
// negative z in view space. The small tolerance absorbs rounding from the matrix products.
bool HasTransformView(const Camera& cam) {
    const glm::mat4 expected = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::mat4(cam.transform()->worldToLocalMatrix());
    const glm::mat4 actual = cam.worldToCameraMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(actual[c][r] - expected[c][r]) > 1e-4f) return false;
    return true;
}

class _CameraShake : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        SceneObject* camObject = SceneObject::Create("Main Camera");
        // A position away from the origin makes the transform's part of the view matter in the
        // comparisons.
        camObject->transform()->SetPosition({1.0f, 2.0f, -10.0f});
        cam = camObject->AddComponent<Camera>();
        service = camObject->AddComponent<Service>();
        service->cameraShakeStarted.Add([this] { ++started; });
        service->allCameraShakesCompleted.Add([this] { ++completed; });
    }

    void Shake(int shakes, Vector3 amount, Vector3 rotation, float decay) {
        // The fixed distance of 2 doubles the amount, so 0.3 gives a peak offset of 0.6. The
        // callback counts in the fixture, once per camera that finishes.
        Service::Shake(shakes, amount, rotation, 2.0f, kSpeed, decay, 1.0f, true, [this] { ++callbacks; });
    }

    Camera* cam = nullptr;
    Service* service = nullptr;
    int started = 0;
    int completed = 0;
    int callbacks = 0;
};

TEST_F(_CameraShake, ViewOffsetFollowsThePhaseAndDecaysPerCycle) {
    const Vector3 amount{0.3f, 0.3f, 0.3f};
    struct Row {
        float decay;
        int frames;            // frames after the start at which the row is checked
        float phaseFrames;     // frames into the current cycle
        float amplitude;       // relative to the first cycle
    };
    // One cycle is 2π / 80 s: at 60 frames a second the phase passes 2π in the sixth frame (k = 5),
    // which then starts the next cycle with the decayed amplitude.
    const std::vector<Row> rows = {
        {0.2f, 0, 0, 1.0f}, {0.2f, 3, 3, 1.0f}, {0.2f, 5, 5, 1.0f}, {0.2f, 6, 1, 0.8f},
        {0.2f, 9, 4, 0.8f}, {-1.0f, 6, 1, 1.0f}, {-1.0f, 9, 4, 1.0f},
    };
    // For decay 0.2 at frame 6 the phase is 1.33 and the amplitude 0.6 * 0.8 = 0.48, so x is about
    // 0.47 and y about 0.11 in size. A decay of -1 keeps the full 0.6.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "decay " << row.decay << ", frame " << row.frames);
        // Each row draws new signs, so they are peeked again right before its shake.
        const Signs m = PeekSigns();
        Shake(2, amount, Vector3::zero(), row.decay);
        Frames(row.frames, kFrame);

        const float t = row.phaseFrames * kSpeed * static_cast<float>(kFrame);
        const float a = 0.3f * 2.0f * row.amplitude;
        const Vector3 offset = ViewOffset(*cam);
        EXPECT_NEAR(offset.x, -a * std::sin(t) * m.x, 1e-3f);
        EXPECT_NEAR(offset.y, -a * std::cos(t) * m.y, 1e-3f);
        EXPECT_NEAR(offset.z, -a * std::sin(t) * m.z, 1e-3f);
        EXPECT_EQ(cam->transform()->position(), Vector3(1.0f, 2.0f, -10.0f)) << "the transform never moves";
        // Without this the next row's shake would be averaged with the one still running.
        Service::CancelShake();
    }
}

TEST_F(_CameraShake, FirstFrameHasZeroPhaseAndTheInterfaceYAtItsExtreme) {
    const Signs m = PeekSigns();
    Shake(2, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);

    // No frame has run: the first step happens inside the Shake call, at phase 0. There the sine
    // axes are zero and the cosine axis, y, is at its peak.
    const Vector3 offset = ViewOffset(*cam);
    EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
    EXPECT_NEAR(offset.y, -0.6f * m.y, 1e-6f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-6f);
    const float pixelWidth = Service::GetPixelWidth(*cam->transform(), *cam);
    ASSERT_GT(pixelWidth, 0.0f);
    EXPECT_NEAR(service->shakeRect.x, 0.0f, 1e-3f);
    // The interface offset is the view offset turned into pixels, hence the factor of pixels per
    // unit.
    EXPECT_NEAR(service->shakeRect.y, -0.6f * pixelWidth * m.y, 1e-3f);
}

TEST_F(_CameraShake, EndsAfterItsCyclesRestoringTheViewThenCallsBack) {
    struct Row {
        float decay;
        int lastShakenFrame;
    };
    // decay 0.2: two full cycles; decay 1 or more: the amplitude is gone after the first cycle.
    for (const Row row : {Row{0.2f, 10}, Row{1.0f, 5}, Row{3.0f, 5}}) {
        SCOPED_TRACE(testing::Message() << "decay " << row.decay);
        // The counters belong to the fixture and would otherwise add up over the rows.
        started = completed = callbacks = 0;
        Shake(2, {0.3f, 0.3f, 0.3f}, Vector3::zero(), row.decay);
        Frames(row.lastShakenFrame, kFrame);
        EXPECT_TRUE(service->IsShaking());
        EXPECT_EQ(callbacks, 0);

        // The last shaken frame still draws an offset; the frame after it restores the view and
        // sends the signals.
        Frames(1, kFrame);
        EXPECT_FALSE(service->IsShaking());
        EXPECT_TRUE(HasTransformView(*cam));
        EXPECT_EQ(service->shakeRect.y, 0.0f);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(callbacks, 1);
    }
}

// With no cycles to run, the start, the completion and the callback all happen before Shake
// returns, and no offset is left in the view.
TEST_F(_CameraShake, ZeroShakesStartsAndEndsAtOnce) {
    Shake(0, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);

    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(service->IsShaking());
    EXPECT_TRUE(HasTransformView(*cam));
}

TEST_F(_CameraShake, StackedShakesAreAveragedNotAdded) {
    const Signs m = PeekSigns();
    const auto saved = Engine::Random::state;
    Shake(2, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
    Engine::Random::state = saved;  // the same axis signs for the second one
    Shake(2, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
    Frames(2, kFrame);

    const float t = 2.0f * kSpeed * static_cast<float>(kFrame);
    // Two equal shakes average to the same offset as one, with a peak of 0.6; adding them would
    // give 1.2.
    EXPECT_NEAR(ViewOffset(*cam).y, -0.6f * std::cos(t) * m.y, 1e-3f);
    // The second shake joins one already running, so the start signal is not sent again.
    EXPECT_EQ(started, 1);

    // Together with the two frames above this makes twelve, past the eleventh where both shakes
    // end.
    Frames(10, kFrame);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completed, 1) << "only the camera's last shake completes it";
    EXPECT_TRUE(HasTransformView(*cam));
}

TEST_F(_CameraShake, EachCameraCallsBackAndCompletesOnItsOwn) {
    SceneObject* second = SceneObject::Create("Second Camera");
    second->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    service->cameras.emplace_back(second->AddComponent<Camera>());

    Shake(1, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
    // The added camera is already shaken here, so the first step inside the call reached it too.
    EXPECT_FALSE(HasTransformView(*service->cameras[1]));
    Frames(8, kFrame);

    // The start is signalled once for the call, while the callback and the completion come once
    // for each of the two cameras.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(HasTransformView(*service->cameras[1]));
}

TEST_F(_CameraShake, CancelOverTimeEasesTheShakeOutWithoutAJump) {
    // A rolled shake: the eased-out rotation must start at the shaken one and end at the identity.
    Shake(2, {0.3f, 0.3f, 0.3f}, {5.0f, 5.0f, 10.0f}, 0.2f);
    Frames(2, kFrame);
    const glm::mat4 before = ShakePart(*cam);
    const Vector3 offset0 = ViewOffset(*cam);
    const float guiY0 = service->shakeRect.y;
    // Guards the checks below, which would prove little if the shake happened to be near zero.
    ASSERT_GT(offset0.magnitude(), 0.1f);

    Service::CancelShake(1.0f);
    EXPECT_TRUE(service->IsCancelling());
    // Column 2 is negated to undo the z flip of the view, so that an unshaken camera gives the
    // identity rotation.
    const Quaternion rotation0 = Quaternion::LookRotation(Vector3(glm::vec3(before[2])) * -1.0f, Vector3(glm::vec3(before[1])));
    ASSERT_GT(Quaternion::Angle(rotation0, Quaternion::identity()), 1.0f);

    // The first step runs inside the call and already counts the frame time of the frame before.
    for (int frames = 0; frames <= 4; ++frames) {
        // The eased share k runs 0, 0.017, 0.267, 0.517, 0.767 over the five passes, and what
        // remains of the shake is 1 - k.
        const float k = frames == 0 ? 0.0f : static_cast<float>(kFrame + 0.25 * (frames - 1));
        SCOPED_TRACE(testing::Message() << "k " << k);
        if (frames > 0) Frames(1, 0.25);
        const glm::mat4 m = ShakePart(*cam);
        const Vector3 offset = Vector3(glm::vec3(m[3]));
        EXPECT_NEAR(offset.x, offset0.x * (1.0f - k), 1e-3f);
        EXPECT_NEAR(offset.y, offset0.y * (1.0f - k), 1e-3f);
        EXPECT_NEAR(service->shakeRect.y, guiY0 * (1.0f - k), 1e-2f);
        const Quaternion rotation = Quaternion::LookRotation(Vector3(glm::vec3(m[2])) * -1.0f, Vector3(glm::vec3(m[1])));
        // The angle to the identity shrinks in step with k, so the roll eases out at the same rate
        // as the offset.
        EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::identity()),
                    Quaternion::Angle(rotation0, Quaternion::identity()) * (1.0f - k), 0.05f);
    }

    // This step brings k to 1.017, past the full second, so the cancel ends and the view is
    // restored.
    Frames(1, 0.25);
    EXPECT_TRUE(HasTransformView(*cam));
    EXPECT_FALSE(service->IsShaking());
    EXPECT_FALSE(service->IsCancelling());
    EXPECT_EQ(service->shakeRect.y, 0.0f);
    // The original shake would have ended within these frames, so a callback left pending would
    // show up.
    Frames(20, kFrame);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(_CameraShake, CancelRestoresAtOnceWithoutCallbacks) {
    struct Row {
        bool overTime;
        float time;
    };
    // A cancel time of zero or less behaves like the call without a time: the view is restored
    // before it returns.
    for (const Row row : {Row{false, 0.0f}, Row{true, 0.0f}, Row{true, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << "over time " << row.overTime << ", time " << row.time);
        Shake(2, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
        Frames(1, kFrame);
        if (row.overTime)
            Service::CancelShake(row.time);
        else
            Service::CancelShake();

        EXPECT_TRUE(HasTransformView(*cam));
        EXPECT_FALSE(Service::isShaking());
        EXPECT_FALSE(Service::isCancelling());
        // Running past the shake's natural end shows that it neither resumes nor calls back later.
        Frames(20, kFrame);
        EXPECT_TRUE(HasTransformView(*cam));
        // The counters are not reset between rows, as they must stay at zero throughout.
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(_CameraShake, ShakeDuringACancelOverTimeStartsOneFrameLater) {
    Shake(2, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
    Service::CancelShake(1.0f);
    // A shake of zero cycles normally calls back inside the call, so a count still at zero shows
    // that its start was put off.
    Shake(0, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
    EXPECT_EQ(callbacks, 0);

    Frames(1, kFrame);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(_CameraShake, ServiceWithoutCameraLogsAnErrorAndShakesNothing) {
    // The camera's object also holds the fixture's service, so both go, leaving the lone service
    // as the one in the scene.
    Engine::DestroyImmediate(cam->sceneObject());
    Engine::Debug::ScopedCapture log;
    auto* lone = SceneObject::Create("Shaker")->AddComponent<Service>();

    // The error is logged while the component is being added, before a frame has run.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Camera Shake: No cameras assigned in the inspector!"));
    EXPECT_TRUE(lone->cameras.empty());
    // With an empty camera list there is nothing to step, so the callback does not come even after
    // the shake's usual length.
    Shake(1, {0.3f, 0.3f, 0.3f}, Vector3::zero(), 0.2f);
    EXPECT_FALSE(lone->IsShaking());
    Frames(10, kFrame);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
