#pragma once
// Vector helpers: conversions between 2-D and 3-D vectors, rounding per component, the angle of a
// direction and the not-a-number test. Pure; any thread.

#include "Engine/Core/Math.h"

namespace QvTool::QvExtension {

/// (x, y, 0).
Engine::Vector3 ToVec3(const Engine::Vector2& v);
/// (x, y).
Engine::Vector2 ToVec2(const Engine::Vector3& v);

/// Each component rounded with QvTools::RoundToDecimal(value, count).
Engine::Vector2 RoundToDecimal(const Engine::Vector2& v, int count);
Engine::Vector3 RoundToDecimal(const Engine::Vector3& v, int count);

/// The direction's angle in degrees, counter-clockwise from +x, in [0, 360): exactly 0, 90, 180 or
/// 270 on the axes (a component counts as zero by Mathf::Approximately), else atan2 in degrees
/// brought into [0, 360).
float GetDirectionAngle(const Engine::Vector2& directionNormalised);

/// True when any component is not a number.
bool IsNaN(const Engine::Vector2& v);
bool IsNaN(const Engine::Vector3& v);

}  // namespace QvTool::QvExtension
