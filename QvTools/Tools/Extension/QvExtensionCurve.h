#pragma once
// Animation-curve helpers: a key by index with safe bounds, and subdivision of the widest gaps
// between keys. Pure over the curve given; any thread.

#include "Engine/Animation/AnimationCurve.h"

namespace QvTool::QvExtension {

/// The key at `index`: the first for a negative index, the last at or beyond the count, and a key
/// at time 0 with value 0 for a curve without keys.
Engine::Keyframe GetKeyframe(const Engine::AnimationCurve& curve, int index);

/// Adds `len` keys, one at a time, each in the middle of the widest gap between neighbouring key
/// times (the earliest of equally wide gaps), carrying the curve's value there. Stops early when no
/// gap is left to split (fewer than two keys).
void InsertKeyFrame(Engine::AnimationCurve& ac, int len);

}  // namespace QvTool::QvExtension
