#pragma once
// BehaviourPool<T>: the sequential pool of a behaviour type. It adds nothing to ComponentPool<T>;
// components declare their pools as small named subclasses of it, one per item type
// (`class LightPool : public BehaviourPool<SignalLight> {};`), which are reflected values as they
// stand. Main thread only.

#include <concepts>

#include "Engine/Core/Behaviour.h"
#include "QvTools/Pool/ComponentPool.h"

namespace QvTool {

template <std::derived_from<Engine::Behaviour> T>
class BehaviourPool : public ComponentPool<T> {};

}  // namespace QvTool
