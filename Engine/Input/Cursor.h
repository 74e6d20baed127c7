#pragma once
// Cursor: the hardware pointer's visibility, lock and image, a seam between game code and the
// window driver.
//
// Game code sets them; the window driver reads them each frame and applies them (headless runs
// have no pointer to show, so the values only matter to code that reads them back). While the
// state is Locked the event system sends no pointer movement or hover events. Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Texture2D;

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline bool visible = true;
    static inline CursorLockMode lockState = CursorLockMode::None;

    /// A custom pointer image, nullptr for the system arrow; `hotspot` is the pixel of the image
    /// (from its top-left) that points. Setting the same image again only moves the hot spot.
    static void SetCursor(Texture2D* texture, Vector2 hotspot);
    /// The custom image; nullptr when none is set or it was unloaded.
    static Texture2D* texture();
    static Vector2 hotspot();

    /// Visible, unlocked and the system arrow again (tests, engine restart).
    static void Reset();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::CursorLockMode, None, Locked, Confined)
