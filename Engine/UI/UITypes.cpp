/*
 * Registers the canvas, graphic, mesh effect and mask types with TypeRegistry, then installs the
 * canvas update registry.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/CanvasUpdateRegistry.h"
#include "Engine/UI/Effects/Outline.h"
#include "Engine/UI/Effects/Shadow.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask2D.h"

namespace Engine {

// Registration is an explicit call, not a side effect of static initialisation, so it must run
// before code that looks these types up in the registry. Font and Text are not in this list;
// RegisterTextTypes adds them.
void RegisterUITypes() {
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<Graphic>();
    TypeRegistry::Register<MaskableGraphic>();
    TypeRegistry::Register<BaseMeshEffect>();
    TypeRegistry::Register<Shadow>();
    TypeRegistry::Register<Outline>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<RawImage>();
    TypeRegistry::Register<RectMask2D>();
    // Canvases draw through the render pipeline's seam; the pipeline itself knows nothing of them.
    CanvasUpdateRegistry::Install();
}

}  // namespace Engine
