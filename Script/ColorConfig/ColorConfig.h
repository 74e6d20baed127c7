#pragma once
// ColorConfig: a data asset of colour pairs, from which a random pair is drawn (never the previous
// pick when there are two or more), and the interpolation of a pair by a number.
//
//     {"type": "Rulo.ColorConfig",
//      "tableColorUnit": {"Rows": [{"colorStart": [1, 0.9, 0.6, 1], "colorEnd": [0.8, 0.4, 0.2, 1]}]}}

#include "Engine/Core/Color.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"
#include "Script/ColorConfig/ColorUnit.h"

namespace Rulo {

class ColorConfig : public Engine::Asset {
    ENGINE_TYPE(ColorConfig, "Rulo.ColorConfig", Engine::Asset)
public:
    TableColorUnit tableColorUnit;
    /// The row picked last; -1 before the first pick.
    int preGetIndex = -1;

    int PreIndex() const { return preGetIndex; }

    /// A random row, never the previous pick when the table has two rows or more. An empty table
    /// gives the default pair (opaque white to opaque white) with a warning naming the asset.
    ColorUnit GetRandomColorUnit();

    /// The colour for `crtValue` between 1 (colorStart) and `valueMax` (colorEnd), linear, clamped;
    /// a value of 0 or less gives colorStart, and so does a `valueMax` of 1 or less, where the
    /// range is empty.
    static Engine::Color InterpolateColors(const ColorUnit& unit, int valueMax, int crtValue);

    /// Field "tableColorUnit".
    static void Reflect(Engine::Reflector<ColorConfig>& r);
};

}  // namespace Rulo
