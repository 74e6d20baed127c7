/*
 * Looks up a render texture in the projector's material and lists the settings for reflection.
 */
#include "Engine/Render/Projector.h"

#include "Engine/Render/RenderTexture.h"

namespace Engine {

RenderTexture* Projector::projectedTexture(const std::string& propertyName) const {
    const Material* mat = material.Get();
    // The cast yields nullptr both for a missing texture and for one that is not a RenderTexture,
    // so callers cannot tell these cases apart.
    return mat ? dynamic_cast<RenderTexture*>(mat->GetTexture(propertyName)) : nullptr;
}

void Projector::Reflect(Reflector<Projector>& r) {
    r.Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("ignoreLayers", &Projector::ignoreLayers)
        .Field("material", &Projector::material);
}

}  // namespace Engine
