#pragma once
// The fade target of one themed graphic, shared by ThemeGraphic and ThemeGraphics.

#include <vector>

#include "Script/Theme/ThemeLerpBehaviour.h"
#include "Script/Theme/ThemeStruct.h"

namespace Rulo {

/// Appends the graphic of `entry` with its present and theme colours; a missing graphic adds nothing.
template <class TargetList>
void AddGraphicTarget(TargetList& targets, const ThemeStruct& entry) {
    if (!entry.graphic) return;
    Engine::Ref<Engine::Graphic> graphic = entry.graphic;
    targets.push_back({graphic->color(), entry.ThemeColor(), [graphic](const Engine::Color& c) {
                           if (graphic) graphic->SetColor(c);
                       }});
}

}  // namespace Rulo
