/*
 * Keeps the pointer image and its hot spot together in one function-local static, created on first
 * use.
 */
#include "Engine/Input/Cursor.h"

#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {
namespace {

struct CursorImage {
    Ref<Texture2D> texture;
    Vector2 hotspot;
};

CursorImage& Image() {
    static CursorImage image;
    return image;
}

}  // namespace

void Cursor::SetCursor(Texture2D* texture, Vector2 hotspot) {
    Image().texture = texture;
    // A null texture drops the given hot spot too, so clearing the image leaves no offset behind.
    Image().hotspot = texture ? hotspot : Vector2::zero();
}

Texture2D* Cursor::texture() { return Image().texture.Get(); }

Vector2 Cursor::hotspot() { return Image().hotspot; }

void Cursor::Reset() {
    visible = true;
    lockState = CursorLockMode::None;
    Image() = CursorImage();
}

}  // namespace Engine
