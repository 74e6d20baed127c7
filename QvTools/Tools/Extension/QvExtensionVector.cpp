/*
 * Converts vectors between two and three dimensions, rounds and NaN-tests them by component, and
 * turns a 2D direction into degrees counted from the positive x axis towards positive y.
 */
#include "QvTools/Tools/Extension/QvExtensionVector.h"

#include <cmath>

#include "Engine/Core/Mathf.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool::QvExtension {

Engine::Vector3 ToVec3(const Engine::Vector2& v) { return {v.x, v.y, 0.0f}; }

Engine::Vector2 ToVec2(const Engine::Vector3& v) { return {v.x, v.y}; }

Engine::Vector2 RoundToDecimal(const Engine::Vector2& v, int count) {
    return {QvTools::RoundToDecimal(v.x, count), QvTools::RoundToDecimal(v.y, count)};
}

Engine::Vector3 RoundToDecimal(const Engine::Vector3& v, int count) {
    return {QvTools::RoundToDecimal(v.x, count), QvTools::RoundToDecimal(v.y, count),
            QvTools::RoundToDecimal(v.z, count)};
}

float GetDirectionAngle(const Engine::Vector2& directionNormalised) {
    const float x = directionNormalised.x;
    const float y = directionNormalised.y;
    // Directions near an axis give exact angles; a zero vector ends here with 0.
    if (Engine::Mathf::Approximately(y, 0.0f)) return x >= 0.0f ? 0.0f : 180.0f;
    if (Engine::Mathf::Approximately(x, 0.0f)) return y > 0.0f ? 90.0f : 270.0f;
    const float degrees = std::atan2(y, x) * Engine::Mathf::Rad2Deg;
    // atan2 gives negative angles below the x axis, and this lifts them by a full turn: (1, -1)
    // gives -45, floor gives -1, the result is 315.
    return degrees - 360.0f * std::floor(degrees / 360.0f);
}

bool IsNaN(const Engine::Vector2& v) { return std::isnan(v.x) || std::isnan(v.y); }

bool IsNaN(const Engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

}  // namespace QvTool::QvExtension
