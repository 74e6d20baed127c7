/*
 * Enters the rect transform, the UI base class and the layout components in the type registry with
 * a single call. UIBehaviour stands ahead of LayoutGroup, which names it as its base.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Engine {

void RegisterLayoutTypes() {
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<UIBehaviour>();
    // LayoutGroup has a protected constructor, so it is registered as a base type and not as
    // something to create directly.
    TypeRegistry::Register<LayoutGroup>();
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::Register<HorizontalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>();
    TypeRegistry::Register<GridLayoutGroup>();
    TypeRegistry::Register<LayoutElement>();
    TypeRegistry::Register<ContentSizeFitter>();
    TypeRegistry::Register<AspectRatioFitter>();
}

}  // namespace Engine
