#pragma once
// Projector: the settings of a projected texture (a shadow or a decal cast along the object's
// forward axis onto the layers it does not ignore).
//
// This layer draws in 2-D and does not project: the component keeps the settings and the material,
// and projectedTexture() names the render texture a camera writes for it to cast. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"

namespace Engine {

class RenderTexture;

class Projector : public Behaviour {
    ENGINE_TYPE(Projector, "Engine.Projector", Behaviour)
public:
    bool orthographic = false;
    float orthographicSize = 10.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    /// Layers it does not cast onto (bit per SceneObject layer).
    int ignoreLayers = 0;
    Ref<Material> material;

    /// The material's texture `propertyName` when that is a render texture; nullptr when there is no
    /// material, no such texture, or it is a plain texture.
    RenderTexture* projectedTexture(const std::string& propertyName) const;

    /// Fields: every public setting above.
    static void Reflect(Reflector<Projector>& r);
};

}  // namespace Engine
