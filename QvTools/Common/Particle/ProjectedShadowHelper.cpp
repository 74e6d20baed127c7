/*
 * Keeps an orthographic camera and a projector on one object in step, sharing one size and one far
 * plane. Reset pulls values out of the components into the fields, OnValidateChange pushes the
 * fields back out, and both reach the components through the caching accessors. Start and Update
 * deal only with the follow offset: the first records it, the second reapplies it.
 */
#include "QvTools/Common/Particle/ProjectedShadowHelper.h"

#include "Engine/Core/Debug.h"
#include "Engine/Render/RenderTexture.h"

namespace QvTool {

namespace {
constexpr const char* kShadowTexture = "_ShadowTex";
}  // namespace

// The lookup is repeated on each call while no camera is found, so one added later is still picked
// up; after that the stored reference is reused.
Engine::Camera* ProjectedShadowHelper::Cam() {
    if (!mCamera) mCamera = GetComponent<Engine::Camera>();
    return mCamera.Get();
}

Engine::Projector* ProjectedShadowHelper::Projor() {
    if (!mProjector) mProjector = GetComponent<Engine::Projector>();
    return mProjector.Get();
}

Engine::Camera* ProjectedShadowHelper::MainCam() {
    if (!mainCamera) mainCamera = Engine::Camera::main();
    return mainCamera.Get();
}

void ProjectedShadowHelper::OnValidateChange() {
    Engine::Camera* cam = Cam();
    Engine::Projector* projector = Projor();
    if (cam) {
        cam->cullingMask = targetLayers;
        cam->orthographic = true;
        cam->orthographicSize = OrthographicSize;
        cam->farClipPlane = FarClipPlane;
    }
    if (projector) {
        // The projector's mask names the layers to leave out, so the receiving mask is inverted:
        // receivers 0b0101 give an ignore mask with every bit set except bits 0 and 2. Reset
        // applies the same inversion to read it back.
        projector->ignoreLayers = ~receiveShodowLayers;
        projector->orthographic = true;
        projector->orthographicSize = OrthographicSize;
        projector->farClipPlane = FarClipPlane;
    }
    Engine::Material* mat = shodowMaterial.Get();
    // Without a material the settings applied above still stand; the camera's target and the
    // projector's material keep what they had.
    if (!mat) return;
    auto* texture = dynamic_cast<Engine::RenderTexture*>(mat->GetTexture(kShadowTexture));
    if (!texture) Engine::Debug::LogWarning("Shadow Material is null, Please Set", this);
    else if (cam && cam->targetTexture.Get() != texture) cam->targetTexture = texture;
    if (projector) projector->material = mat;
}

void ProjectedShadowHelper::Reset() {
    // The projector is read before the camera is prepared, because the camera block takes over the
    // size, far plane and material found here.
    if (Engine::Projector* projector = Projor()) {
        receiveShodowLayers = ~projector->ignoreLayers;
        projector->orthographic = true;
        OrthographicSize = projector->orthographicSize;
        FarClipPlane = projector->farClipPlane;
        if (projector->material) shodowMaterial = projector->material;
    }
    if (Engine::Camera* cam = Cam()) {
        cam->nearClipPlane = 0.0f;
        cam->depth = -100.0f;
        cam->orthographic = true;
        cam->clearFlags = Engine::CameraClearFlags::SolidColor;
        // Zero alpha as well as black, so texels that no caster covers stay fully transparent in
        // the target.
        cam->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        targetLayers = cam->cullingMask;
        cam->orthographicSize = OrthographicSize;
        cam->farClipPlane = FarClipPlane;
        if (!cam->targetTexture && shodowMaterial)
            if (auto* main = dynamic_cast<Engine::RenderTexture*>(shodowMaterial->mainTexture())) cam->targetTexture = main;
    }
}

void ProjectedShadowHelper::Start() {
    // The offset runs from the target to this object: at (3, 5, 0) with the target at (1, 0, 0) it
    // is (2, 5, 0), and once the target has moved to (4, 0, 0) Update puts this object at (6, 5,
    // 0).
    if (followTarget) distance = transform()->position() - followTarget->position();
}

void ProjectedShadowHelper::Update() {
    if (followTarget) transform()->SetPosition(followTarget->position() + distance);
}

void ProjectedShadowHelper::Reflect(Engine::Reflector<ProjectedShadowHelper>& r) {
    r.Field("mCamera", &ProjectedShadowHelper::mCamera)
        .Field("mProjector", &ProjectedShadowHelper::mProjector)
        .Field("targetLayers", &ProjectedShadowHelper::targetLayers)
        .Field("receiveShodowLayers", &ProjectedShadowHelper::receiveShodowLayers)
        .Field("mainCamera", &ProjectedShadowHelper::mainCamera)
        .Field("shodowMaterial", &ProjectedShadowHelper::shodowMaterial)
        .Field("FarClipPlane", &ProjectedShadowHelper::FarClipPlane)
        .Field("OrthographicSize", &ProjectedShadowHelper::OrthographicSize)
        .Field("followTarget", &ProjectedShadowHelper::followTarget)
        .Field("distance", &ProjectedShadowHelper::distance);
    r.Method("OnValidateChange", &ProjectedShadowHelper::OnValidateChange);
}

}  // namespace QvTool
