#pragma once
// Shadow: a mesh effect that draws a copy of its graphic's mesh behind it, moved by
// effectDistance (canvas units, y up) and tinted effectColor. With useGraphicAlpha the copy's alpha
// is also multiplied by each original vertex's alpha, so a fading graphic fades its shadow too.
// Changing a setting rebuilds the graphic's mesh; setting the value it has does nothing.
// Main thread only.

#include <cstddef>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/UIVertex.h"

namespace Engine {

class Shadow : public BaseMeshEffect {
    ENGINE_TYPE(Shadow, "Engine.Shadow", BaseMeshEffect)
public:
    Color effectColor() const { return m_effectColor; }
    void SetEffectColor(const Color& value);
    Vector2 effectDistance() const { return m_effectDistance; }
    void SetEffectDistance(const Vector2& value);
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

    /// Fields "effectColor", "effectDistance", "useGraphicAlpha".
    static void Reflect(Reflector<Shadow>& r);

protected:
    /// Appends to `stream` a copy of its first `count` vertices, moved by (x, y) and tinted.
    void ApplyShadow(std::vector<UIVertex>& stream, std::size_t count, float x, float y) const;

private:
    void SetDirty();

    Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_effectDistance{1.0f, -1.0f};
    bool m_useGraphicAlpha = true;
};

}  // namespace Engine
