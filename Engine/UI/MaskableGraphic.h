#pragma once
// MaskableGraphic: a graphic that RectMask2D components above it clip.
//
// With `maskable` (the default) the draw is clipped to the intersection of the rects of every
// active, enabled RectMask2D on its ancestors (within its root canvas); a graphic entirely outside
// that area is not drawn. RectMask2D also refuses raycasts outside its rect, maskable or not.
// Main thread only.

#include "Engine/UI/Graphic.h"

namespace Engine {

class MaskableGraphic : public Graphic {
    ENGINE_TYPE(MaskableGraphic, "Engine.MaskableGraphic", Graphic)
public:
    bool maskable = true;

    /// Field "maskable".
    static void Reflect(Reflector<MaskableGraphic>& r);

protected:
    MaskableGraphic() = default;
};

}  // namespace Engine
