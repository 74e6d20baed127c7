#pragma once
// RawImage: a graphic that shows a texture (or part of it) without a sprite.
//
// uvRect is the part of the texture shown, in uvs (0..1, v up); the default is the whole texture.
// Without a texture it shows the material's main texture, else plain white. Main thread only.

#include "Engine/Core/Rect.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/MaskableGraphic.h"

namespace Engine {

class RawImage : public MaskableGraphic {
    ENGINE_TYPE(RawImage, "Engine.RawImage", MaskableGraphic)
public:
    RawImage() = default;

    Texture2D* texture() const { return m_texture.Get(); }
    void SetTexture(Texture2D* value);
    Rect uvRect() const { return m_uvRect; }
    void SetUVRect(const Rect& value);

    Texture2D* mainTexture() const override;
    /// Sizes the rect to the shown part of the texture in pixels (nothing without a texture).
    void SetNativeSize();

    /// Fields "texture", "uvRect".
    static void Reflect(Reflector<RawImage>& r);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture2D> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
