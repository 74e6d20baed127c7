#pragma once
// VisualElement: a retained-mode interface element, as far as code above the engine touches one:
// its display style. An element whose style.display is None is taken out of its layout and not
// drawn, together with everything under it; Flex shows it. Main thread only.

#include "Engine/Core/EnumTraits.h"

namespace Engine {

enum class DisplayStyle { Flex, None };

/// The style values set on an element itself.
struct IStyle {
    DisplayStyle display = DisplayStyle::Flex;
};

class VisualElement {
public:
    IStyle style;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::DisplayStyle, Flex, None)
