/*
 * Registers the six fade actions with the engine's type registry, one call per class. Register
 * takes the concrete class as its template argument, so another action joins the list with its own
 * line here and its header included above.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Fsm/Actions/Fade/CanvasGroupFade.h"
#include "QvTools/Fsm/Actions/Fade/GraphicFadeAlpha.h"
#include "QvTools/Fsm/Actions/Fade/RectTransformFadeSize.h"
#include "QvTools/Fsm/Actions/Fade/SpriteRendererFadeAlpha.h"
#include "QvTools/Fsm/Actions/Fade/SpriteRendererFadeColor.h"
#include "QvTools/Fsm/Actions/Fade/SpriteRenderersFadeAlpha.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmFadeActionTypes() {
    using namespace Fsm::Actions;
    Engine::TypeRegistry::Register<CanvasGroupFade>();
    Engine::TypeRegistry::Register<GraphicFadeAlpha>();
    Engine::TypeRegistry::Register<SpriteRendererFadeAlpha>();
    Engine::TypeRegistry::Register<SpriteRendererFadeColor>();
    Engine::TypeRegistry::Register<RectTransformFadeSize>();
    Engine::TypeRegistry::Register<SpriteRenderersFadeAlpha>();
}
}  // namespace QvTool
