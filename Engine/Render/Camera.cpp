/*
 * Keeps the list of enabled cameras and converts points between world, viewport, screen and device
 * space. Conversions are built on the view matrix, the projection matrix and the pixel rect, which
 * are worked out afresh on each call from the transform, the settings and the target size unless
 * an override is set. World points pass through camera space and clip space to the viewport and
 * then to pixels; the way back inverts both matrices.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
// The list is shared by all cameras and holds plain pointers in the order of enabling. OnEnable
// and OnDisable keep it current.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

/// The camera-space point on the line of sight through `ndc` (x, y in -1..1) at `distance` in front.
Vector3 UnprojectAtDistance(const Matrix4x4& inverseProjection, float ndcX, float ndcY, float distance) {
    // Unprojects the near (-1) and far (1) ends of the line of sight, then interpolates between
    // them, which serves orthographic and perspective matrices alike. With planes at 0.3 and 1000
    // and a distance of 10, t = (-10 + 0.3) / -999.7, about 0.0097, which lands on z = -10.
    const glm::vec4 nearH = glm::mat4(inverseProjection) * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    const glm::vec4 farH = glm::mat4(inverseProjection) * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    const glm::vec3 nearP = glm::vec3(nearH) / nearH.w, farP = glm::vec3(farH) / farH.w;
    const float dz = farP.z - nearP.z;
    // A matrix that gives both ends the same depth would divide by zero; the near point is
    // returned instead.
    const float t = dz == 0.0f ? 0.0f : (-distance - nearP.z) / dz;
    return Vector3(nearP + (farP - nearP) * t);
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : allCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, so the shared list keeps its enabling order, and a caller can enable or
    // disable cameras while looping over the result.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::targetWidth() const {
    const RenderTexture* target = targetTexture.Get();
    return target ? target->width() : Screen::width();
}

int Camera::targetHeight() const {
    const RenderTexture* target = targetTexture.Get();
    return target ? target->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
    // The lower bound of each clamp is the near edge already clamped, so the size is never
    // negative. A rect from -0.25 to 0.5 on a target 800 wide gives pixels 0 to 400.
    const float x1 = std::clamp(rect.xMax(), x0, 1.0f), y1 = std::clamp(rect.yMax(), y0, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

// Adding 0.5 before truncation rounds to the nearest pixel, as the rect's size is never negative.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    if (m_aspectOverridden) return m_aspect;
    const Rect r = pixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
    m_aspectOverridden = true;
    m_aspect = value;
}

void Camera::ResetAspect() { m_aspectOverridden = false; }

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (m_viewOverridden) return m_view;
    // The z flip turns the transform's forward +z into the view's -z: a point 10 ahead in local
    // space gets camera z -10.
    return Matrix4x4(glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::mat4(transform()->worldToLocalMatrix()));
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix) {
    m_viewOverridden = true;
    m_view = matrix;
}

void Camera::ResetWorldToCameraMatrix() { m_viewOverridden = false; }

Matrix4x4 Camera::projectionMatrix() const {
    if (m_projectionOverridden) return m_projection;
    // The aspect widens only the horizontal extent. An orthographicSize of 5 with aspect 2 shows
    // 10 units up and 20 across.
    const float a = aspect();
    if (orthographic)
        return Matrix4x4(glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                    nearClipPlane, farClipPlane));
    return Matrix4x4(glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane));
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) {
    m_projectionOverridden = true;
    m_projection = matrix;
}

void Camera::ResetProjectionMatrix() { m_projectionOverridden = false; }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const glm::vec4 eye = glm::mat4(worldToCameraMatrix()) * glm::vec4(world, 1.0f);
    const glm::vec4 clip = glm::mat4(projectionMatrix()) * eye;
    // With perspective, w is zero for a point in the camera's own plane; dividing by 1 avoids
    // infinities. Points behind the camera still get x and y, so check that the returned z is
    // positive before using them.
    const float w = clip.w == 0.0f ? 1.0f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Undoes the 0..1 mapping of WorldToViewportPoint: viewport x 0.75 becomes 0.5 in clip space.
    const Vector3 eye = UnprojectAtDistance(projectionMatrix().inverse(), viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, viewport.z);
    return cameraToWorldMatrix().MultiplyPoint(eye);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return {r.width == 0.0f ? 0.0f : (screen.x - r.x) / r.width, r.height == 0.0f ? 0.0f : (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Taking both ends from the clip planes gives parallel rays for an orthographic camera and
    // spreading ones for a perspective camera.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToDevicePoint(const Vector3& world) const {
    const Vector3 s = WorldToScreenPoint(world);
    // Flips against the whole target's height, not the rect's, because screen y already includes
    // the rect's offset. At height 600, y 100 becomes 500.
    return {s.x, static_cast<float>(targetHeight()) - s.y, s.z};
}

void Camera::Render() { RenderPipeline::RenderToTexture(*this); }

// The view, projection and aspect overrides are not listed, so reflection does not see them.
void Camera::Reflect(Reflector<Camera>& r) {
    r.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture);
}

}  // namespace Engine
