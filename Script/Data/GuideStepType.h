#pragma once
// GuideStepType: the tutorial step kept in the save record; step i is tutorial level i.

#include "Engine/Core/EnumTraits.h"

namespace Rulo {

enum class GuideStepType { Merge6 = 0, Merge522 = 1, Merge615 = 2, UseBomb = 3, UseBomb2 = 4, Done = 5 };

}  // namespace Rulo

ENGINE_ENUM_NAMES(Rulo::GuideStepType, Merge6, Merge522, Merge615, UseBomb, UseBomb2, Done)
