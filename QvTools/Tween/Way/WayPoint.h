#pragma once
// WayPoint: one control point of a way path (WayBezier). Its transform gives the point's position
// and rotation; `controlPoint` is its outgoing Bezier handle as an offset in the path object's
// rotation frame (the incoming handle mirrors it). It carries the ease of the segment that starts
// here, a field of view (0 until first read, which takes the main camera's), a tilt in -180..180
// and the delay a moving object observes here. Each frame it rebuilds its path's tables when it
// has moved; when destroyed it leaves its path. Main thread only.

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class WayBezier;

class WayPoint : public Engine::Behaviour {
    ENGINE_TYPE(WayPoint, "QvTool.WayPoint", Engine::Behaviour)
public:
    enum class animationEase { flat = 0, easein = 1, easeout = 2, easeinout = 3 };
    enum class DELAY_MODES { none = 0, timed = 1, indefinite = 2 };

    Engine::Vector3 controlPoint;
    Engine::Ref<WayBezier> bezier;
    DELAY_MODES delayMode = DELAY_MODES::none;
    float delayTime = 0.0f;
    float directionLineLength = 1.0f;
    bool useLongestRotation = false;
    /// The local position at the last table rebuild.
    Engine::Vector3 storedPosition;

    animationEase ease() const { return _ease; }
    /// Also rebuilds the curve.
    void SetEase(animationEase value);
    /// The ease curve of the segment that starts here; no keys until the point was enabled.
    const Engine::AnimationCurve& curve() const { return _curve; }

    /// 0 stands for unset: the main camera's field of view is taken and kept (0, not kept, without one).
    float FOV();
    void SetFOV(float value) { mFov = value; }
    float tilt() const { return _tilt; }
    /// Wraps once by 360 into -180..180.
    void SetTilt(float value);

    Engine::Vector3 worldControlPoint() const;
    void SetWorldControlPoint(const Engine::Vector3& value);
    Engine::Vector3 reverseWorldControlPoint() const;
    void SetReverseWorldControlPoint(const Engine::Vector3& value);
    float focusBoxLength() { return FOV() * 0.008f; }
    /// True without a path, else whether this is the path's last point.
    bool isLastPoint() const;

    /// Two keys (0, 0) to (1, 1), tangents by the ease.
    void SetAnimationCurve();
    /// The path's direction through this point (from 0.05 before it to 0.05 after it).
    Engine::Vector3 GetPathDirection() const;
    void SetRotationToCurve();
    /// Rebuilds the path's tables when the local position moved since the last rebuild.
    void CheckPosition();

    /// Fields "controlPoint", "bezier", "_ease", "mFov", "delayMode", "delayTime",
    /// "directionLineLength", "_tilt", "useLongestRotation".
    static void Reflect(Engine::Reflector<WayPoint>& r);

protected:
    void OnEnable() override;
    void Update() override { CheckPosition(); }
    void OnDestroy() override;

private:
    /// The path's rotation; the identity without a path.
    Engine::Quaternion PathRotation() const;

    animationEase _ease = animationEase::flat;
    Engine::AnimationCurve _curve;
    float mFov = 0.0f;
    float _tilt = 0.0f;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::WayPoint::animationEase, flat, easein, easeout, easeinout)
ENGINE_ENUM_NAMES(QvTool::WayPoint::DELAY_MODES, none, timed, indefinite)
