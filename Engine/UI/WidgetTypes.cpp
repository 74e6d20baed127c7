/*
 * Enters the interactive interface controls into TypeRegistry in one call, with Selectable first,
 * then the controls and the toggle group. Each class is listed by hand, so a new widget needs a
 * Register line of its own here.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/AxisSelectable.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

void RegisterWidgetTypes() {
    TypeRegistry::Register<Selectable>();
    TypeRegistry::Register<AxisSelectable>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Toggle>();
    TypeRegistry::Register<ToggleGroup>();
    TypeRegistry::Register<Slider>();
    TypeRegistry::Register<Scrollbar>();
    TypeRegistry::Register<ScrollRect>();
    TypeRegistry::Register<Dropdown>();
    TypeRegistry::Register<InputField>();
}

}  // namespace Engine
