#pragma once
// Image: a graphic that shows a sprite (or a plain colour without one).
//
// Types:
//   Simple  the sprite stretched over the rect; with preserveAspect it is fitted inside the rect
//           with the sprite's aspect, centred by the rect's pivot.
//   Sliced  nine-slice by the sprite's border (pixels / pixelsPerUnit() in canvas units, shrunk in
//           proportion when the rect is smaller than the borders); fillCenter false leaves the
//           centre out. A sprite without border draws as Simple.
//   Tiled   the sprite repeated at its native size from the rect's bottom-left corner, the last
//           row and column cut (uvs cut with them).
//   Filled  the part fillAmount (0..1) of a Simple quad: Horizontal (origin Left/Right), Vertical
//           (Bottom/Top), Radial90 (around corner fillOrigin: BottomLeft, TopLeft, TopRight,
//           BottomRight), Radial180 (around the middle of edge Bottom, Left, Top, Right), Radial360
//           (around the centre, starting at Bottom, Right, Top, Left); fillClockwise gives the
//           radial direction. fillAmount 0 draws nothing.
// Hits: with alphaHitTestMinimumThreshold above 0, a point hits only where the sprite texture's
// alpha there is at least the threshold (a texture it cannot read, or no sprite, always hits).
// Layout: the preferred size is the sprite's size in canvas units (its pixels / pixelsPerUnit());
// Sliced and Tiled images prefer just their borders' size. Minimum 0, flexible not given.
// preserveAspect applies to Simple and Filled images. Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/ICanvasRaycastFilter.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/MaskableGraphic.h"

namespace Engine {

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
    ENGINE_TYPE(Image, "Engine.Image", MaskableGraphic)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;

    Sprite* sprite() const { return m_sprite.Get(); }
    void SetSprite(Sprite* value);
    /// Shown instead of sprite() while set (selectable sprite swaps); nullptr shows sprite() again.
    Sprite* overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(Sprite* value);
    /// The sprite drawn: the override sprite when set, else sprite().
    Sprite* activeSprite() const;

    Type type() const { return m_type; }
    void SetType(Type value);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return m_fillMethod; }
    /// Changing the method resets fillOrigin to 0.
    void SetFillMethod(FillMethod value);
    float fillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value);
    /// The origin as the int of the enum that fits fillMethod.
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int value);

    float alphaHitTestMinimumThreshold = 0.0f;
    /// Multiplies pixelsPerUnit() for Sliced and Tiled images.
    float pixelsPerUnitMultiplier = 1.0f;

    /// Sprite pixels per canvas unit: the sprite's ppu over the canvas's referencePixelsPerUnit
    /// (1 without a sprite or canvas).
    float pixelsPerUnit() const;
    bool hasBorder() const;
    /// Sizes the rect to the sprite's size in canvas units (nothing without a sprite).
    void SetNativeSize();

    /// The sprite's texture; else the material's main texture; else the white texture.
    Texture2D* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    /// Fields "sprite", "imageType" (the image type: "type" names the component in object files),
    /// "preserveAspect", "fillCenter", "fillMethod", "fillAmount",
    /// "fillClockwise", "fillOrigin", "alphaHitTestMinimumThreshold", "pixelsPerUnitMultiplier".
    static void Reflect(Reflector<Image>& r);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    /// The pixel-adjusted rect, fitted to the sprite's aspect when preserveAspect is set.
    Rect drawingRect() const;

    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    int m_fillOrigin = 0;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::Image::Type, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM_NAMES(Engine::Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
