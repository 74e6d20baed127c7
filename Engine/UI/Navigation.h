#pragma once
// Navigation: how a selectable hands the selection on when a move (arrow keys, pad) reaches it.
//
// Automatic looks for the nearest selectable in the direction of the move, Horizontal and Vertical
// do the same on their axis only, Explicit takes the four selectables set here, None never moves.
// Plain data; main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Selectable;
template <class T>
class Reflector;

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    /// Explicit mode only.
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static Navigation defaultNavigation() { return {}; }

    /// Fields "mode", "selectOnUp", "selectOnDown", "selectOnLeft", "selectOnRight".
    static void Reflect(Reflector<Navigation>& r);
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::Navigation::Mode, None, Horizontal, Vertical, Automatic, Explicit)
