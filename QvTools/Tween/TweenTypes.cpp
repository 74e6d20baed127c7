#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Curves/QvCurvesObj.h"
#include "QvTools/Tween/Runtime/QvQuickTween.h"
#include "QvTools/Tween/Runtime/TweenCanvasGroup.h"
#include "QvTools/Tween/Runtime/TweenCanvasGroupTo.h"
#include "QvTools/Tween/Runtime/TweenGraphicAlpha.h"
#include "QvTools/Tween/Runtime/TweenGraphicAlphaTo.h"
#include "QvTools/Tween/Runtime/TweenPosition.h"
#include "QvTools/Tween/Runtime/TweenPositionAdd.h"
#include "QvTools/Tween/Runtime/TweenPositionTo.h"
#include "QvTools/Tween/Runtime/TweenRotation.h"
#include "QvTools/Tween/Runtime/TweenRotationAdd.h"
#include "QvTools/Tween/Runtime/TweenRotationTo.h"
#include "QvTools/Tween/Runtime/TweenScale.h"
#include "QvTools/Tween/Runtime/TweenScaleAdd.h"
#include "QvTools/Tween/Runtime/TweenScaleTo.h"
#include "QvTools/Tween/Runtime/TweenSlerpPosition.h"

namespace QvTool {

void RegisterTweenTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<QvCurvesObj>();
    TypeRegistry::Register<QvTweener>();
    TypeRegistry::Register<TweenPosition>();
    TypeRegistry::Register<TweenPositionAdd>();
    TypeRegistry::Register<TweenPositionTo>();
    TypeRegistry::Register<TweenRotation>();
    TypeRegistry::Register<TweenRotationAdd>();
    TypeRegistry::Register<TweenRotationTo>();
    TypeRegistry::Register<TweenScale>();
    TypeRegistry::Register<TweenScaleAdd>();
    TypeRegistry::Register<TweenScaleTo>();
    TypeRegistry::Register<TweenSlerpPosition>();
    TypeRegistry::Register<TweenCanvasGroup>();
    TypeRegistry::Register<TweenCanvasGroupTo>();
    TypeRegistry::Register<TweenGraphicAlpha>();
    TypeRegistry::Register<TweenGraphicAlphaTo>();
    TypeRegistry::Register<QvQuickTween>();
}

}  // namespace QvTool
