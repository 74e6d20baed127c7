/*
 * Names the four edges for reflection, in the order the object files list them.
 */
#include "Engine/UI/RectOffset.h"

#include "Engine/Core/Reflector.h"

namespace Engine {

void RectOffset::Reflect(Reflector<RectOffset>& r) {
    r.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

}  // namespace Engine
