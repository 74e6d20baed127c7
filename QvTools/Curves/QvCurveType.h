#pragma once
// QvCurveType: the named easing curves. A value's name ("QuadEaseIn") is the key under which the
// curve asset holds its curve. Each family lists EaseOut first, then EaseIn, EaseInOut, EaseOutIn.

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class QvCurveType : int {
    Linear = 0,
    QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn,
    ExpoEaseOut, ExpoEaseIn, ExpoEaseInOut, ExpoEaseOutIn,
    CubicEaseOut, CubicEaseIn, CubicEaseInOut, CubicEaseOutIn,
    QuartEaseOut, QuartEaseIn, QuartEaseInOut, QuartEaseOutIn,
    QuintEaseOut, QuintEaseIn, QuintEaseInOut, QuintEaseOutIn,
    CircEaseOut, CircEaseIn, CircEaseInOut, CircEaseOutIn,
    SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn,
    ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn,
    BounceEaseOut, BounceEaseIn, BounceEaseInOut, BounceEaseOutIn,
    Popup,
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::QvCurveType, Linear,
                  QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn,
                  ExpoEaseOut, ExpoEaseIn, ExpoEaseInOut, ExpoEaseOutIn,
                  CubicEaseOut, CubicEaseIn, CubicEaseInOut, CubicEaseOutIn,
                  QuartEaseOut, QuartEaseIn, QuartEaseInOut, QuartEaseOutIn,
                  QuintEaseOut, QuintEaseIn, QuintEaseInOut, QuintEaseOutIn,
                  CircEaseOut, CircEaseIn, CircEaseInOut, CircEaseOutIn,
                  SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn,
                  ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn,
                  BounceEaseOut, BounceEaseIn, BounceEaseInOut, BounceEaseOutIn,
                  Popup)
