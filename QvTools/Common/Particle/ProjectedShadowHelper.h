#pragma once
// ProjectedShadowHelper: a shadow rig of an orthographic camera that renders the casters
// (`targetLayers`) into a render texture and a projector that casts that texture onto the
// receiving layers (`receiveShodowLayers`). It can keep its offset to `followTarget`.
//
// OnValidateChange applies the settings to the camera and projector on its object (each part is
// skipped when that component is missing): culling mask, ignored layers (every layer outside the
// receiving mask), orthographic mode, size and far clip plane; and, with `shodowMaterial` set, the
// material's "_ShadowTex" render texture as the camera's target (a warning "Shadow Material is null,
// Please Set" when that texture is not a render texture) and the material on the projector.
// Reset is the editor reset: it reads the settings back from the projector and prepares the
// camera. The engine's projector does not cast (see Engine::Projector). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Projector.h"
#include "Engine/Scene/Transform.h"

namespace QvTool {

class ProjectedShadowHelper : public Engine::Behaviour {
    ENGINE_TYPE(ProjectedShadowHelper, "QvTool.ProjectedShadowHelper", Engine::Behaviour)
public:
    Engine::Ref<Engine::Camera> mCamera;
    Engine::Ref<Engine::Projector> mProjector;
    int targetLayers = 0;
    int receiveShodowLayers = 0;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Material> shodowMaterial;
    float FarClipPlane = 50.0f;
    float OrthographicSize = 5.0f;
    Engine::Ref<Engine::Transform> followTarget;
    Engine::Vector3 distance;

    /// The camera (projector) of its object, found on first use; nullptr when there is none.
    Engine::Camera* Cam();
    Engine::Projector* Projor();
    /// mainCamera, else Camera::main(); nullptr when there is none.
    Engine::Camera* MainCam();

    void OnValidateChange();
    void Reset();

    static void Reflect(Engine::Reflector<ProjectedShadowHelper>& r);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace QvTool
