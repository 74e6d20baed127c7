#pragma once
// SpriteState: the sprites a sprite-swap selectable shows on its target image in each state; an
// empty one shows the image's own sprite. Plain data; main thread only.

#include "Engine/Core/Ref.h"

namespace Engine {

class Sprite;
template <class T>
class Reflector;

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    /// Fields named as the members.
    static void Reflect(Reflector<SpriteState>& r);
};

}  // namespace Engine
