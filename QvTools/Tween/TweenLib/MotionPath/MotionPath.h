#pragma once
// MotionPath: a Catmull-Rom path through control points in its object's local space, with look-up
// curves built on top: uvLUT turns a fraction of the travelled length into a path fraction (so
// objects can move at constant speed), and xLUT, yLUT, zLUT give the unit direction of travel at a
// path fraction. `looping` is set by each rebuild when the first and last points coincide; the
// direction curves then carry the closing direction at 0 and 1.
// The look-up curves are piecewise linear between their keys. A path whose length is 1e-5 or less
// keeps the identity uvLUT and no directions: there is nothing to travel. `length` is measured when
// the curves are rebuilt. Main thread only.

#include <span>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace QvTool {

class MotionPath : public Engine::Behaviour {
    ENGINE_TYPE(MotionPath, "QvTool.MotionPath", Engine::Behaviour)
public:
    /// Below this a path has no length to travel.
    static constexpr float kMinLength = 0.00001f;

    /// Samples per segment for the look-up curves; below 3 counts as 2.
    int samples = 10;
    std::vector<Engine::Vector3> controlPoints;
    bool looping = false;
    Engine::AnimationCurve uvLUT;
    Engine::AnimationCurve xLUT;
    Engine::AnimationCurve yLUT;
    Engine::AnimationCurve zLUT;

    /// The mean of the control points (local space).
    Engine::Vector3 centerPoint() const;
    /// The path length in local units, as measured at the last rebuild.
    float length() const { return mLength; }

    /// Fewer than two points become (0, 0, -5) and (0, 0, 5); then Rebuild.
    void Init();
    void Rebuild();
    float NormalizedUV(float uv) const { return uvLUT.Evaluate(uv); }
    /// World point at path fraction uv.
    Engine::Vector3 PointOnPath(float uv) const;
    /// World point at the fraction uv of the travelled length.
    Engine::Vector3 PointOnNormalizedPath(float uv) const { return PointOnPath(uvLUT.Evaluate(uv)); }
    /// World direction of travel at path fraction uv.
    Engine::Vector3 NormalOnPath(float uv) const;
    Engine::Vector3 NormalOnNormalizedPath(float uv) const { return NormalOnPath(uvLUT.Evaluate(uv)); }

    /// Builds the four curves for `points`; returns the library length of the path.
    static float RebuildPath(Engine::AnimationCurve& uvLUT, Engine::AnimationCurve& xLUT, Engine::AnimationCurve& yLUT,
                             Engine::AnimationCurve& zLUT, int samples, std::span<const Engine::Vector3> points,
                             bool& looping);

    /// Fields "samples", "controlPoints".
    static void Reflect(Engine::Reflector<MotionPath>& r);

protected:
    void Start() override { Init(); }

private:
    float mLength = 0.0f;
};

}  // namespace QvTool
