/*
 * Defines the shared default vertex from the struct's member initialisers.
 */
#include "Engine/UI/UIVertex.h"

namespace Engine {

const UIVertex UIVertex::simpleVert{};

}  // namespace Engine
