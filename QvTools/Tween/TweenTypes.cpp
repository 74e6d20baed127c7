/*
 * Registers the tween, way and motion-path component classes with the engine's TypeRegistry in one
 * pass. Register is a template instantiated with the class itself, which is why the full header of
 * every listed class is included here. The calls hold no state and return nothing, so the function
 * is a plain list to be extended together with the includes.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Curves/QvCurvesObj.h"
#include "QvTools/Tween/Acts/TweenActs.h"
#include "QvTools/Tween/Acts/TweenActsActiveSceneObject.h"
#include "QvTools/Tween/Acts/TweenActsMovePosition.h"
#include "QvTools/Tween/Acts/TweenActsSpriteRendererSetSprite.h"
#include "QvTools/Tween/Runtime/QvPlayTween.h"
#include "QvTools/Tween/Runtime/QvPlayTween_Delay.h"
#include "QvTools/Tween/Runtime/QvQuickTween.h"
#include "QvTools/Tween/Runtime/TweenCanvasGroup.h"
#include "QvTools/Tween/Runtime/TweenCanvasGroupTo.h"
#include "QvTools/Tween/Runtime/TweenFOV.h"
#include "QvTools/Tween/Runtime/TweenGraphicAlpha.h"
#include "QvTools/Tween/Runtime/TweenGraphicAlphaTo.h"
#include "QvTools/Tween/Runtime/TweenPosition.h"
#include "QvTools/Tween/Runtime/TweenPositionAdd.h"
#include "QvTools/Tween/Runtime/TweenPositionTo.h"
#include "QvTools/Tween/Runtime/TweenRectTransform.h"
#include "QvTools/Tween/Runtime/TweenRotation.h"
#include "QvTools/Tween/Runtime/TweenRotationAdd.h"
#include "QvTools/Tween/Runtime/TweenRotationTo.h"
#include "QvTools/Tween/Runtime/TweenScale.h"
#include "QvTools/Tween/Runtime/TweenScaleAdd.h"
#include "QvTools/Tween/Runtime/TweenScaleTo.h"
#include "QvTools/Tween/Runtime/TweenShadowAlpha.h"
#include "QvTools/Tween/Runtime/TweenSlerpPosition.h"
#include "QvTools/Tween/Runtime/TweenSlerpPositionTo.h"
#include "QvTools/Tween/Runtime/TweenTextEffectAlpha.h"
#include "QvTools/Tween/Runtime/TweenTransform.h"
#include "QvTools/Tween/Runtime/TweenTransformTo.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollowCtrller.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollower.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollowerTest.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathRotFollower.h"
#include "QvTools/Tween/Way/WayAnimator.h"
#include "QvTools/Tween/Way/WayBezier.h"
#include "QvTools/Tween/Way/WayController.h"
#include "QvTools/Tween/Way/WayPoint.h"

namespace QvTool {

void RegisterTweenTypes() {
    using Engine::TypeRegistry;
    // The engine's shadow effects live beside the tween that fades them (registering again is a no-op).
    TypeRegistry::Register<QvCurvesObj>();
    // The tween components proper follow, each registered under its own class even where names
    // differ by a suffix alone: TweenPosition, TweenPositionAdd and TweenPositionTo are three
    // separate entries.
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
    TypeRegistry::Register<TweenSlerpPositionTo>();
    TypeRegistry::Register<TweenTransform>();
    TypeRegistry::Register<TweenTransformTo>();
    TypeRegistry::Register<TweenRectTransform>();
    TypeRegistry::Register<TweenShadowAlpha>();
    TypeRegistry::Register<TweenTextEffectAlpha>();
    TypeRegistry::Register<TweenFOV>();
    // The components from here to QvPlayTween_Delay come from the same Runtime folder as the
    // tweens above, and the TweenActs group after them comes from Acts.
    TypeRegistry::Register<QvQuickTween>();
    TypeRegistry::Register<QvPlayTween>();
    TypeRegistry::Register<QvPlayTween_Delay>();
    TypeRegistry::Register<TweenActs>();
    TypeRegistry::Register<TweenActsActiveSceneObject>();
    TypeRegistry::Register<TweenActsMovePosition>();
    TypeRegistry::Register<TweenActsSpriteRendererSetSprite>();
    // The way classes depend on one another at run time: a WayAnimator holds WayControllers,
    // reaches a WayBezier through the current one, and the WayBezier holds its WayPoints. A scene
    // using one of them normally needs the whole group registered.
    TypeRegistry::Register<WayBezier>();
    TypeRegistry::Register<WayPoint>();
    TypeRegistry::Register<WayController>();
    TypeRegistry::Register<WayAnimator>();
    // The two followers and the group controller each hold a reference to a MotionPath.
    // MotionPathFollowCtrller::Follower has no entry of its own, as it is a plain struct reflected
    // through the controller's "follower" field.
    TypeRegistry::Register<MotionPath>();
    TypeRegistry::Register<MotionPathFollower>();
    TypeRegistry::Register<MotionPathRotFollower>();
    TypeRegistry::Register<MotionPathFollowCtrller>();
    // Registered like the others despite its name, since it is a Behaviour with reflected fields
    // that refer to both followers.
    TypeRegistry::Register<MotionPathFollowerTest>();
}

}  // namespace QvTool
