#pragma once
// ColorUnit: a colour pair, start and end (with alpha), and the table of pairs a ColorConfig holds.

#include "Engine/Core/Color.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace Rulo {

struct ColorUnit {
    Engine::Color colorStart = Engine::Color::white();
    Engine::Color colorEnd = Engine::Color::white();

    /// Fields "colorStart", "colorEnd".
    static void Reflect(Engine::Reflector<ColorUnit>& r) {
        r.Field("colorStart", &ColorUnit::colorStart).Field("colorEnd", &ColorUnit::colorEnd);
    }
};

struct TableColorUnit : QvTool::DataTable<ColorUnit> {};

}  // namespace Rulo
