#pragma once
// WayBezier: a way path of cubic Bezier segments through its control points (WayPoint components on
// child objects, in array order). A looping path has one more segment, from the last point back to
// the first. With L points there are S = L - 1 (+1 when looping) segments; the path fraction t
// belongs to segment floor(t * S), so t = 1 lands on the last point (or back on the first).
//
// It evaluates position, rotation (spherical cubic interpolation of the points' rotations, a
// flip of more than 90 degrees held for up to 6 calls), field of view and tilt (smoothstep) at t.
// An arc-length table of storedArcLengthArraySize samples at k / (N - 1) turns a fraction of the
// length back into a path fraction (GetNormalisedT), 0 to 0 and 1 to 1.
// An empty path evaluates to its own object's values, a path of one point to that point's.
// The table is rebuilt when the path is enabled and starts, on every point insertion or deletion,
// and when a point moves; fewer than two points keep the previous table. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Way/WayPoint.h"

namespace Engine {
class SceneObject;
}

namespace QvTool {

class WayBezier : public Engine::Behaviour {
    ENGINE_TYPE(WayBezier, "QvTool.WayBezier", Engine::Behaviour)
public:
    enum class viewmodes { usercontrolled = 0, target = 1, followpath = 2, reverseFollowpath = 3 };

    viewmodes mode = viewmodes::usercontrolled;
    Engine::Ref<Engine::Transform> target;
    Engine::Color lineColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool loop = false;
    int storedArcLengthArraySize = 750;
    Engine::Quaternion lastRotation;
    int overRotate = 0;

    const std::vector<Engine::Ref<WayPoint>>& controlPoints() const { return _controlPoints; }
    const std::vector<Engine::Ref<WayPoint>>& GetPoints() const { return _controlPoints; }
    float storedTotalArcLength() const { return _storedTotalArcLength; }
    const std::vector<float>& storedArcLengths() const { return _storedArcLengths; }
    const std::vector<float>& storedArcLengthsFull() const { return _storedArcLengthsFull; }

    int numberOfControlPoints() const { return static_cast<int>(_controlPoints.size()); }
    /// S: the segment count.
    int numberOfCurves() const { return numberOfControlPoints() - 1 + (loop ? 1 : 0); }
    int numberOfUseablePoints() const { return numberOfCurves(); }

    Engine::Vector3 GetPathPosition(float t) const;
    Engine::Quaternion GetPathRotation(float t);
    float GetPathFOV(float t) const;
    float GetPathTilt(float t) const;
    /// The path fraction at which the fraction t (clamped to 0..1) of the sampled length is reached.
    float GetNormalisedT(float t) const;
    void RecalculateStoredValues();

    /// The point of a segment index: wrapped once on a looping path, else clamped; nullptr without points.
    WayPoint* GetPoint(int index) const;
    /// floor(t * S) clamped to 0..L-1.
    int GetPointNumber(float t) const;
    /// The point's index / S (-1 / S for a point not on the path).
    float GetPathPercentageAtPoint(const WayPoint* point) const;

    /// Creates a point on a new child object, inserts it at `index` (appends past the end) and
    /// rebuilds the tables; returns its object.
    Engine::SceneObject* AddNewPoint();
    Engine::SceneObject* AddNewPoint(int index);
    void DeletePoint(int index, bool destroy);
    void DeletePoint(const WayPoint* deletePoint, bool destroy);
    /// Deletes (and destroys) every point.
    void ResetPath();

    static Engine::Vector3 CalculateBezierPoint(float t, const Engine::Vector3& p0, const Engine::Vector3& p1,
                                                const Engine::Vector3& p2, const Engine::Vector3& p3);
    static Engine::Quaternion CalculateCubicRotation(const Engine::Quaternion& p, const Engine::Quaternion& a,
                                                     const Engine::Quaternion& b, const Engine::Quaternion& q, float t);
    static Engine::Quaternion SquadTangent(const Engine::Quaternion& before, const Engine::Quaternion& center,
                                           const Engine::Quaternion& after);
    /// No shortest-arc sign flip.
    static Engine::Quaternion Slerp(const Engine::Quaternion& p, const Engine::Quaternion& q, float t);
    static Engine::Quaternion lnDif(const Engine::Quaternion& a, const Engine::Quaternion& b);
    static Engine::Quaternion log(const Engine::Quaternion& q);
    static Engine::Quaternion exp(const Engine::Quaternion& q);
    /// Smoothstep u^2 (3 - 2u).
    static float CalculateHermite(float val) { return val * val * (3.0f - 2.0f * val); }

    /// Fields "mode", "target", "lineColour", "loop", "_controlPoints", "storedArcLengthArraySize".
    static void Reflect(Engine::Reflector<WayBezier>& r);

protected:
    void OnEnable() override { RecalculateStoredValues(); }
    void Start() override { RecalculateStoredValues(); }

private:
    /// The segment of t and the local parameter in it; false with fewer than one segment.
    bool Segment(float t, int& index, float& u) const;
    /// A per-point value eased between the two points around t; the first point's off the path.
    float EasedPointValue(float t, float (*value)(WayPoint&)) const;

    std::vector<Engine::Ref<WayPoint>> _controlPoints;
    float _storedTotalArcLength = 0.0f;
    std::vector<float> _storedArcLengths;
    std::vector<float> _storedArcLengthsFull;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::WayBezier::viewmodes, usercontrolled, target, followpath, reverseFollowpath)
