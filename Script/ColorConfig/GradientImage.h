#pragma once
// GradientImage: an interface image drawn as one quad with a two-colour gradient: colorStart on the
// left (Horizontal) or at the top (Vertical), colorEnd on the opposite side, 8-bit vertex colours
// and uvs 0..1 over the pixel-adjusted rectangle. Only the Simple image type draws, and only while
// the component is active and enabled; other types draw nothing.

#include "Engine/Core/Color.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/Image.h"

namespace Rulo {

class GradientImage : public Engine::Image {
    ENGINE_TYPE(GradientImage, "Rulo.GradientImage", Engine::Image)
public:
    enum class GradientDirection { Horizontal = 0, Vertical = 1 };

    GradientDirection gradientDirection = GradientDirection::Horizontal;
    Engine::Color colorStart = Engine::Color::white();
    Engine::Color colorEnd = Engine::Color::black();

    /// Stores both colours and asks for a rebuild of the mesh.
    void SetGradientColor(const Engine::Color& start, const Engine::Color& end);

    /// Fields "gradientDirection", "colorStart", "colorEnd".
    static void Reflect(Engine::Reflector<GradientImage>& r);

protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
};

}  // namespace Rulo

ENGINE_ENUM_NAMES(Rulo::GradientImage::GradientDirection, Horizontal, Vertical)
