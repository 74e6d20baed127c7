#pragma once
// _CameraShake: the scene's camera-shake service. It shakes its cameras by overriding their view
// matrices (their transforms never move) and keeps a matching interface offset in `shakeRect`.
//
// Each shake runs as one routine per camera. Shakes on one camera stack by averaging: the view
// offset is the mean of their positions and the rotation their sign-aligned mean, so two equal
// shakes look like one. Each cycle (2π / speed seconds of game time) ends by shrinking the
// amplitudes by `decay` (none when it is negative); a shake ends after `numberOfShakes` cycles or
// once its amplitudes are negligible, then runs its callback. A camera's view goes back to its
// transform when its last shake ends or a cancel restores it. Cancelling raises no event and runs
// no callback. A shake asked for during a cancel over time starts one frame later. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Routine.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace QvTool {

class _CameraShake : public Singleton<_CameraShake> {
    ENGINE_TYPE(_CameraShake, "QvTool._CameraShake", Singleton<_CameraShake>)
public:
    /// One running shake of one camera: where the camera and the interface offset were when it
    /// began, and its current contribution.
    class ShakeState {
    public:
        ShakeState(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Engine::Vector2& guiPosition)
            : startPosition(position),
              startRotation(rotation),
              guiStartPosition(guiPosition),
              shakePosition(position),
              shakeRotation(rotation),
              guiShakePosition(guiPosition) {}

        Engine::Vector3 startPosition;
        Engine::Quaternion startRotation;
        Engine::Vector2 guiStartPosition;
        Engine::Vector3 shakePosition;
        Engine::Quaternion shakeRotation;
        Engine::Vector2 guiShakePosition;
    };
    using StateList = std::vector<std::shared_ptr<ShakeState>>;

    std::vector<Engine::Ref<Engine::Camera>> cameras;
    /// x, y: the interface shake offset in pixels; width, height: the screen size (CheckShakeRect).
    Engine::Rect shakeRect;
    bool shaking = false;
    bool cancelling = false;
    std::map<const Engine::Camera*, StateList> states;
    std::map<const Engine::Camera*, int> shakeCount;

    static constexpr bool checkForMinimumValues = true;
    static constexpr float minShakeValue = 0.001f;
    static constexpr float minRotationValue = 0.001f;

    /// Raised when a shake starts while none runs.
    Engine::Event<> cameraShakeStarted;
    /// Raised when the last shake of a camera ends on its own (once per camera).
    Engine::Event<> allCameraShakesCompleted;

    /// One entry per camera while a cancel over time runs.
    std::vector<Engine::Vector3> offsetCache;
    std::vector<Engine::Quaternion> rotationCache;

    _CameraShake();

    /// The scaled game time the shakes run on.
    static float GameTime();

    /// DoShake on the instance (nothing but the missing-instance line without one).
    static void Shake(int numberOfShakes, const Engine::Vector3& shakeAmount, const Engine::Vector3& rotationAmount,
                      float distance, float speed, float decay, float guiShakeModifier, bool multiplyByTimeScale,
                      std::function<void()> callback);
    static void CancelShake();
    static void CancelShake(float time);
    static bool isShaking();
    static bool isCancelling();

    bool IsShaking() const { return shaking; }
    bool IsCancelling() const { return cancelling; }

    /// Starts one shake routine per camera, all with one random seed that picks the axis signs.
    /// No camera: nothing runs and `callback` is never called.
    void DoShake(int numberOfShakes, const Engine::Vector3& shakeAmount, const Engine::Vector3& rotationAmount,
                 float distance, float speed, float decay, float guiShakeModifier, bool multiplyByTimeScale,
                 std::function<void()> callback);
    /// Stops every shake and restores the cameras at once. Nothing while idle or cancelling.
    void DoCancelShake();
    /// Stops every shake and eases the cameras and the interface offset back over `time` seconds of
    /// game time (at once for 0 or less). Nothing while idle or cancelling.
    void DoCancelShake(float time);

    /// Gives `cam` back its transform-driven view, zeroes the interface offset and forgets the
    /// camera's shake states.
    void ResetState(Engine::Camera& cam);
    /// Records the screen size in `shakeRect` when it changed.
    void CheckShakeRect();

    /// Pixels per local unit of `cachedCamera` near its own position: one screen pixel back-projected.
    /// 0 when the projection degenerates.
    static float GetPixelWidth(const Engine::Transform& cachedTransform, const Engine::Camera& cachedCamera);
    /// The mean over `list` of -shakePosition (`position` true) or of guiShakePosition (z 0).
    static Engine::Vector3 GetGeometricAvg(const StateList& list, bool position);
    /// The sign-aligned mean of the shake rotations, normalised; the first one when they cancel out.
    static Engine::Quaternion GetAvgRotation(const StateList& list);
    static Engine::Quaternion NormalizeQuaternion(const Engine::Quaternion& q);

    static void Reflect(Engine::Reflector<_CameraShake>& r);

protected:
    void OnEnable() override;

private:
    struct ShakeRun;

    Engine::Routine ShakeRoutine(Engine::Ref<Engine::Camera> cam, Engine::Vector3 seed, std::shared_ptr<ShakeRun> run,
                                 std::function<void()> callback);
    Engine::Routine CancelRoutine(std::vector<Engine::Ref<Engine::Camera>> cams, float time);
    void DoShakeValue(Engine::Camera& cam, ShakeState& state, const ShakeRun& run, float t);
};

}  // namespace QvTool
