#pragma once
// Camera: a view of the world drawn into the screen (or its targetTexture).
//
// Spaces: world (y up); camera space (the view matrix: x right, y up, looking down -z, so a point
// in front has a negative camera z); viewport (0..1 over the camera's rect, origin bottom-left, z =
// distance in front of the camera in world units); screen (pixels, origin bottom-left, y up, z as
// viewport). ScreenToWorldPoint and ViewportToWorldPoint read z as that distance.
//
// The view matrix follows the transform (scale (1, 1, -1) times its world-to-local matrix) until
// SetWorldToCameraMatrix overrides it; ResetWorldToCameraMatrix goes back to following the
// transform. Orthographic cameras show 2 * orthographicSize world units of height; perspective
// ones fieldOfView degrees vertically. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
    ENGINE_TYPE(Camera, "Engine.Camera", Behaviour)
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Draw order among cameras: lower depth draws first.
    float depth = 0.0f;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// The viewport in normalised target coordinates (0..1, origin bottom-left).
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Layers it draws (bit per SceneObject layer).
    int cullingMask = -1;
    /// When set the camera renders into it instead of the screen.
    Ref<RenderTexture> targetTexture;

    /// The first enabled camera tagged "MainCamera" (lowest depth first); nullptr when none.
    static Camera* main();
    /// Enabled cameras on active objects, by depth (ties in the order they were enabled).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// Width over height of its pixel rect (1 when the rect is empty).
    float aspect() const;
    /// Overrides aspect() until ResetAspect.
    void SetAspect(float value);
    void ResetAspect();
    /// Its viewport in target pixels (origin bottom-left).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// The size of what it renders into: its targetTexture, else the screen.
    int targetWidth() const;
    int targetHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix);
    void ResetWorldToCameraMatrix();
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    /// OpenGL-style clip matrix (depth -1..1) from the orthographic or perspective settings.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix);
    void ResetProjectionMatrix();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// From the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    /// World to device pixels of its target (origin top-left, y down); z is the distance in front.
    Vector3 WorldToDevicePoint(const Vector3& world) const;

    /// Renders this camera now into its targetTexture (nothing without one).
    void Render();

    /// Fields: every public setting above.
    static void Reflect(Reflector<Camera>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_viewOverridden = false;
    Matrix4x4 m_view;
    bool m_projectionOverridden = false;
    Matrix4x4 m_projection;
    bool m_aspectOverridden = false;
    float m_aspect = 1.0f;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::CameraClearFlags, Skybox, SolidColor, Depth, Nothing)
