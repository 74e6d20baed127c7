#include "QvTools/Tools/Utility/QvGeometry.h"

#include <cmath>

#include "Engine/Core/Random.h"

namespace QvTool::QvGeometry {

Engine::Vector3 PickRandomPointInTriangle(const Engine::Vector3& p1, const Engine::Vector3& p2,
                                          const Engine::Vector3& p3) {
    const float r1 = Engine::Random::value();
    const float r2 = Engine::Random::value();
    // The square root spreads the points evenly instead of crowding them at p1.
    const float s = std::sqrt(r1);
    return p1 * (1.0f - s) + p2 * (s * (1.0f - r2)) + p3 * (s * r2);
}

float CalcTriangleArea(const Engine::Vector3& p1, const Engine::Vector3& p2, const Engine::Vector3& p3) {
    return 0.5f * Engine::Vector3(Engine::Vector3::Cross(p1 - p2, p1 - p3)).magnitude();
}

}  // namespace QvTool::QvGeometry
