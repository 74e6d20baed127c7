/*
 * Draws a colour pair from the table, using the previous index to avoid a repeat, and blends a
 * given pair by a number without touching the asset's state.
 */
#include "Script/ColorConfig/ColorConfig.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

namespace Rulo {

ColorUnit ColorConfig::GetRandomColorUnit() {
    // Returning here keeps an empty table from being indexed and leaves preGetIndex as it was.
    if (tableColorUnit.Count() == 0) {
        Engine::Debug::LogWarning("ColorConfig \"" + name + "\" has no colour pair; using the default pair", this);
        return {};
    }
    const int index = QvTool::QvExtension::RandomIndex(tableColorUnit.Count(), preGetIndex);
    return tableColorUnit[index];
}

Engine::Color ColorConfig::InterpolateColors(const ColorUnit& unit, int valueMax, int crtValue) {
    const int m = std::max(valueMax, 1);
    // Leaves early because the divisor m - 1 below would be 0.
    if (m <= 1) return unit.colorStart;
    // Numbers count from 1: with valueMax 9, crtValue 5 gives 4 / 8 = 0.5, the midpoint, and
    // crtValue 12 is cut to 9 and gives 1.
    const int numerator = crtValue > 0 ? std::min(m, crtValue) - 1 : 0;
    const float t = std::clamp(static_cast<float>(numerator) / static_cast<float>(m - 1), 0.0f, 1.0f);
    return unit.colorStart + (unit.colorEnd - unit.colorStart) * t;
}

void ColorConfig::Reflect(Engine::Reflector<ColorConfig>& r) {
    r.Field("tableColorUnit", &ColorConfig::tableColorUnit);
}

}  // namespace Rulo
