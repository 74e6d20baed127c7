#pragma once
// QvTweenType: the kinds of tween a QvTweenPlayer can play.

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class QvTweenType : int {
    MoveTo = 0, RotateTo = 1, ScaleTo = 2, TransformTo = 3, Move = 4,
    Rotate = 5, Scale = 6, Transform = 7, CanvasGroupFadeTo = 8, CanvasGroupFade = 9,
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::QvTweenType, MoveTo, RotateTo, ScaleTo, TransformTo, Move, Rotate, Scale, Transform,
                  CanvasGroupFadeTo, CanvasGroupFade)
