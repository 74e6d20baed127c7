/*
 * Runs shakes as coroutines that override view matrices. The static calls forward to the instance,
 * whose DoShake starts a ShakeRoutine for each live camera. That routine adds a ShakeState to the
 * camera's list in `states` and calls DoShakeValue every frame, which averages the whole list into
 * one view. `shakeCount` tells a routine whether it is the last on its camera and must restore the
 * view. Both cancels stop the routines first and then do this clean-up themselves, because a
 * stopped routine never reaches its closing steps.
 */
#include "QvTools/Common/Camera/_CameraShake.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace QvTool {

namespace {

constexpr float kTimeForOnce = 6.2831855f;
const Engine::Vector3 kViewScale{1.0f, 1.0f, -1.0f};

// The shake is applied after worldToLocal, so `offset` is in view space. The -1 in kViewScale
// flips z: with no shake, a point at local (0, 0, 1) lands at view z -1.
void SetView(Engine::Camera& cam, const Engine::Vector3& offset, const Engine::Quaternion& rotation) {
    cam.SetWorldToCameraMatrix(Engine::Matrix4x4(glm::mat4(Engine::Matrix4x4::TRS(offset, rotation, kViewScale)) *
                                                 glm::mat4(cam.transform()->worldToLocalMatrix())));
}

}  // namespace

// The parameters and the running amplitudes of one shake of one camera.
struct _CameraShake::ShakeRun {
    int numberOfShakes = 0;
    Engine::Vector3 shakeAmount;
    Engine::Vector3 rotationAmount;
    float distance = 0.0f;
    float speed = 0.0f;
    float decay = 0.0f;
    float guiShakeModifier = 0.0f;
    bool multiplyByTimeScale = false;

    float mod1 = 1.0f, mod2 = 1.0f, mod3 = 1.0f;
    // Cycles still to run, counted down to 0.
    int currentShakes = 0;
    float shakeDistance = 0.0f;
    float rotationStrength = 1.0f;
    // Start of the current cycle, not of the whole shake.
    float startTime = 0.0f;
    // Time scale read once at the start; 0.5 halves the amplitudes for the whole shake.
    float scale = 1.0f;
    float pixelScale = 0.0f;
};

_CameraShake::_CameraShake() {
    offsetCache.reserve(10);
    rotationCache.reserve(10);
}

float _CameraShake::GameTime() { return Engine::Time::time; }

void _CameraShake::Shake(int numberOfShakes, const Engine::Vector3& shakeAmount, const Engine::Vector3& rotationAmount,
                         float distance, float speed, float decay, float guiShakeModifier, bool multiplyByTimeScale,
                         std::function<void()> callback) {
    if (auto* service = instance())
        service->DoShake(numberOfShakes, shakeAmount, rotationAmount, distance, speed, decay, guiShakeModifier,
                         multiplyByTimeScale, std::move(callback));
}

void _CameraShake::CancelShake() {
    if (auto* service = instance()) service->DoCancelShake();
}

void _CameraShake::CancelShake(float time) {
    if (auto* service = instance()) service->DoCancelShake(time);
}

bool _CameraShake::isShaking() {
    auto* service = instance();
    return service && service->IsShaking();
}

bool _CameraShake::isCancelling() {
    auto* service = instance();
    return service && service->IsCancelling();
}

void _CameraShake::OnEnable() {
    // A list filled in beforehand, or by an earlier enable, is kept.
    if (!cameras.empty()) return;
    if (auto* own = GetComponent<Engine::Camera>()) {
        cameras.emplace_back(own);
    } else if (auto* mainCamera = Engine::Camera::main()) {
        cameras.emplace_back(mainCamera);
    } else {
        Engine::Debug::LogError("Camera Shake: No cameras assigned in the inspector!", this);
    }
}

void _CameraShake::DoShake(int numberOfShakes, const Engine::Vector3& shakeAmount,
                           const Engine::Vector3& rotationAmount, float distance, float speed, float decay,
                           float guiShakeModifier, bool multiplyByTimeScale, std::function<void()> callback) {
    // One seed for the whole call, so the cameras sway in the same directions.
    const Engine::Vector3 seed = Engine::Random::insideUnitSphere();
    // A copy: a routine that ends at once may run a callback that changes the list.
    const auto targets = cameras;
    for (const auto& cam : targets) {
        if (!cam) continue;
        // Each camera needs its own run, because its routine shrinks the amplitudes in place.
        auto run = std::make_shared<ShakeRun>();
        run->numberOfShakes = numberOfShakes;
        run->shakeAmount = shakeAmount;
        run->rotationAmount = rotationAmount;
        run->distance = distance;
        run->speed = speed;
        run->decay = decay;
        run->guiShakeModifier = guiShakeModifier;
        run->multiplyByTimeScale = multiplyByTimeScale;
        StartRoutine(ShakeRoutine(cam, seed, std::move(run), callback));
    }
}

Engine::Routine _CameraShake::ShakeRoutine(Engine::Ref<Engine::Camera> cam, Engine::Vector3 seed,
                                           std::shared_ptr<ShakeRun> run, std::function<void()> callback) {
    if (cancelling) co_await Engine::NextFrame();
    if (!cam) co_return;

    // Only the signs come from the seed: (0.7, 0.2, -0.4) gives 1, -1, -1.
    run->mod1 = seed.x > 0.5f ? 1.0f : -1.0f;
    run->mod2 = seed.y > 0.5f ? 1.0f : -1.0f;
    run->mod3 = seed.z > 0.5f ? 1.0f : -1.0f;
    if (!shaking) {
        shaking = true;
        cameraShakeStarted.Invoke();
    }
    // Used purely as a map key and never dereferenced, so the count can still be lowered after the
    // camera is destroyed.
    const Engine::Camera* key = cam.Get();
    ++shakeCount[key];

    // `shakeRect` is shared, so the first camera sets the pixel scale for all. If it is missing
    // the scale stays 0 and the interface does not move.
    float pixelWidth = 0.0f;
    if (!cameras.empty() && cameras.front()) pixelWidth = GetPixelWidth(*cameras.front()->transform(), *cameras.front());
    run->currentShakes = run->numberOfShakes;
    run->shakeDistance = run->distance;
    run->rotationStrength = 1.0f;
    run->startTime = GameTime();
    run->scale = run->multiplyByTimeScale ? Engine::Time::timeScale : 1.0f;
    run->pixelScale = run->scale * pixelWidth * run->guiShakeModifier;

    auto state = std::make_shared<ShakeState>(cam->transform()->position(), cam->transform()->rotation(),
                                              Engine::Vector2{shakeRect.x, shakeRect.y});
    // The new state still holds the camera's world position here. DoShakeValue overwrites it
    // before the first suspension, so that position never enters an average.
    states[key].push_back(state);

    // An unused channel must not end the shake, so its minimum test is skipped. Of the channels in
    // use, the first to fall to its minimum ends it: with decay 1 the strength is 0 after one
    // cycle, whatever numberOfShakes says.
    const bool noRotation = run->rotationAmount == Engine::Vector3::zero();
    const bool noPosition = run->shakeAmount == Engine::Vector3::zero() || run->distance == 0.0f;
    while (cam && run->currentShakes > 0 && (noRotation || run->rotationStrength > minRotationValue) &&
           (noPosition || run->shakeDistance > minShakeValue)) {
        const float t = (GameTime() - run->startTime) * run->speed;
        DoShakeValue(*cam, *state, *run, t);
        // Cycles end on whole frames. At speed 80 and 60 frames a second, t is 5.33 on the fourth
        // frame and 6.67 on the fifth, which closes the cycle.
        if (t > kTimeForOnce) {
            run->startTime = GameTime();
            if (run->decay >= 0.0f) {
                // The cap keeps the factor from going negative. Decay 0.2 takes a distance of 2 to
                // 1.6, then 1.28.
                const float keep = 1.0f - std::min(run->decay, 1.0f);
                run->shakeDistance *= keep;
                run->rotationStrength *= keep;
            }
            --run->currentShakes;
        }
        co_await Engine::NextFrame();
    }

    // With other shakes left, only this state goes, so that it no longer weighs on their average.
    if (--shakeCount[key] != 0) {
        auto& list = states[key];
        list.erase(std::remove(list.begin(), list.end(), state), list.end());
    } else {
        shaking = false;
        if (cam) ResetState(*cam);
        allCameraShakesCompleted.Invoke();
    }
    // Runs last, so a callback that starts a new shake finds the counts and states already
    // settled.
    if (callback) callback();
}

void _CameraShake::DoShakeValue(Engine::Camera& cam, ShakeState& state, const ShakeRun& run, float t) {
    const float s = std::sin(t);
    const float c = std::cos(t);
    // x and z follow the sine and y the cosine, so y starts at full swing. An amount of 0.3 at
    // distance 2 and scale 1 peaks at 0.6 units.
    const float position = run.shakeDistance * run.scale;
    state.shakePosition = {run.shakeAmount.x * position * s * run.mod1, run.shakeAmount.y * position * c * run.mod2,
                           run.shakeAmount.z * position * s * run.mod3};
    const float rotation = run.rotationStrength * run.scale;
    state.shakeRotation = Engine::Quaternion::Euler(run.rotationAmount.x * rotation * c * run.mod1,
                                                    run.rotationAmount.y * rotation * s * run.mod2,
                                                    run.rotationAmount.z * rotation * c * run.mod3);
    // pixelScale already contains `scale`, so it is not applied again. At 50 pixels per unit, 0.3
    // x 2 peaks at 30 pixels.
    const float pixels = run.shakeDistance * run.pixelScale;
    state.guiShakePosition = {-(run.shakeAmount.x * pixels * s * run.mod1), -(run.shakeAmount.y * pixels * c * run.mod2)};

    // The list holds `state` too, so the values just written count in these averages.
    const StateList& list = states[&cam];
    SetView(cam, GetGeometricAvg(list, true), NormalizeQuaternion(GetAvgRotation(list)));
    const Engine::Vector3 gui = GetGeometricAvg(list, false);
    shakeRect.x = gui.x;
    shakeRect.y = gui.y;
}

void _CameraShake::DoCancelShake() {
    if (!shaking || cancelling) return;
    shaking = false;
    // Must precede the resets, or a running routine could override the view again.
    StopAllRoutines();
    for (const auto& cam : cameras) {
        if (!cam) continue;
        if (auto it = shakeCount.find(cam.Get()); it != shakeCount.end()) it->second = 0;
        ResetState(*cam);
    }
}

void _CameraShake::DoCancelShake(float time) {
    if (!shaking || cancelling) return;
    // Stopping comes first, as it would otherwise end the cancel routine too. `shaking` stays true
    // until that routine finishes.
    StopAllRoutines();
    StartRoutine(CancelRoutine(cameras, time));
}

Engine::Routine _CameraShake::CancelRoutine(std::vector<Engine::Ref<Engine::Camera>> cams, float time) {
    offsetCache.clear();
    rotationCache.clear();
    for (const auto& cam : cams) {
        Engine::Vector3 offset;
        Engine::Quaternion rotation;
        if (cam) {
            // The shaken view is TRS(offset, rotation, S) x worldToLocal with S = (1, 1, -1), so
            // M x S (S being its own inverse) is the translation-rotation pair of the shake.
            const glm::mat4 m = glm::mat4(cam->worldToCameraMatrix()) * glm::mat4(cam->transform()->localToWorldMatrix());
            const glm::mat4 tr = m * glm::scale(glm::mat4(1.0f), glm::vec3(kViewScale));
            offset = Engine::Vector3(glm::vec3(tr[3]));
            rotation = Engine::Quaternion::LookRotation(Engine::Vector3(glm::vec3(tr[2])), Engine::Vector3(glm::vec3(tr[1])));
            if (auto it = shakeCount.find(cam.Get()); it != shakeCount.end()) it->second = 0;
            states[cam.Get()].clear();
        }
        // A missing camera also gets an entry, which keeps the caches index-aligned with `cams`.
        offsetCache.push_back(offset);
        rotationCache.push_back(rotation);
    }

    const Engine::Vector2 guiStart{shakeRect.x, shakeRect.y};
    float elapsed = 0.0f;
    cancelling = true;
    // A time of 0 or less skips the loop, which also avoids dividing by it.
    while (elapsed < time) {
        // The first pass has k = 0 and redraws the captured pose, so there is no jump. With time
        // 0.5 and elapsed 0.1, k is 0.2 and 80% of the offset remains.
        const float k = std::clamp(elapsed / time, 0.0f, 1.0f);
        shakeRect.x = guiStart.x * (1.0f - k);
        shakeRect.y = guiStart.y * (1.0f - k);
        for (std::size_t i = 0; i < cams.size(); ++i) {
            if (!cams[i]) continue;
            SetView(*cams[i], offsetCache[i] * (1.0f - k),
                    Engine::Quaternion::Slerp(rotationCache[i], Engine::Quaternion::identity(), k));
        }
        elapsed += Engine::Time::deltaTime;
        co_await Engine::NextFrame();
    }

    for (const auto& cam : cams)
        if (cam) cam->ResetWorldToCameraMatrix();
    shakeRect.x = 0.0f;
    shakeRect.y = 0.0f;
    shaking = false;
    cancelling = false;
}

void _CameraShake::ResetState(Engine::Camera& cam) {
    cam.ResetWorldToCameraMatrix();
    shakeRect.x = 0.0f;
    shakeRect.y = 0.0f;
    states[&cam].clear();
}

void _CameraShake::CheckShakeRect() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    if (shakeRect.width != width || shakeRect.height != height) {
        shakeRect.width = width;
        shakeRect.height = height;
    }
}

float _CameraShake::GetPixelWidth(const Engine::Transform& cachedTransform, const Engine::Camera& cachedCamera) {
    const Engine::Vector3 p = cachedTransform.position();
    // Taken 0.01 off the camera position, because the eye point itself has no perspective
    // projection.
    Engine::Vector3 screen = cachedCamera.WorldToScreenPoint(p - cachedTransform.forward() * 0.01f);
    screen.y += screen.y > 0.0f ? -1.0f : 1.0f;
    const Engine::Vector3 back = cachedCamera.ScreenToWorldPoint(screen);
    const float distance = Engine::Vector3::Distance(cachedTransform.InverseTransformPoint(p),
                                                     cachedTransform.InverseTransformPoint(back));
    // The negated test also catches NaN. Returning 0 switches the interface offset off instead of
    // spreading an infinite value.
    if (!(distance > 0.0f) || !std::isfinite(distance)) return 0.0f;
    return 1.0f / distance;
}

Engine::Vector3 _CameraShake::GetGeometricAvg(const StateList& list, bool position) {
    Engine::Vector3 sum = Engine::Vector3::zero();
    if (list.empty()) return sum;
    for (const auto& state : list) {
        // The view moves opposite to the camera, hence the minus: x shakes of 0.6 and 0.2 give
        // -0.4.
        if (position)
            sum -= state->shakePosition;
        else
            sum += Engine::Vector3{state->guiShakePosition.x, state->guiShakePosition.y, 0.0f};
    }
    return sum / static_cast<float>(list.size());
}

Engine::Quaternion _CameraShake::GetAvgRotation(const StateList& list) {
    if (list.empty()) return Engine::Quaternion::identity();
    glm::quat sum(0.0f, 0.0f, 0.0f, 0.0f);
    for (const auto& state : list) {
        const glm::quat q = state->shakeRotation;
        // q and -q are the same rotation, so each is added with the sign that points along the
        // sum. The first meets a zero sum and is subtracted, which changes only the sign of the
        // result, not the rotation.
        if (glm::dot(sum, q) > 0.0f)
            sum = sum + q;
        else
            sum = sum - q;
    }
    const float length = std::sqrt(glm::dot(sum, sum));
    if (length > 0.0001f) return Engine::Quaternion(sum / length);
    return list.front()->shakeRotation;
}

Engine::Quaternion _CameraShake::NormalizeQuaternion(const Engine::Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // glm::quat takes w first. The length must not be 0.
    return Engine::Quaternion(glm::quat(q.w / length, q.x / length, q.y / length, q.z / length));
}

void _CameraShake::Reflect(Engine::Reflector<_CameraShake>& r) { r.Field("cameras", &_CameraShake::cameras); }

}  // namespace QvTool
