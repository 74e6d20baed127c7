#pragma once
// AxisEventData: a navigation move: the raw vector and the main direction it points in.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/BaseEventData.h"

namespace Engine {

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::MoveDirection, Left, Up, Right, Down, None)
