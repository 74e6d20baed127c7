/*
 * Places a sprite's quad in the world, either as corners for bounds or as a textured quad for a
 * draw list. GetWorldCorners and BuildDrawCommands each work out the rect around the pivot and
 * apply the object's matrix, so a change to the quad's size or placement has to be made in both.
 * They differ in corner order and in how they flip.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void SpriteRenderer::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Sprite* s = sprite.Get();
    const Matrix4x4 world = transform()->localToWorldMatrix();
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    if (s) {
        const Vector2 size = s->rect().size() / s->pixelsPerUnit();
        x0 = -s->pivot().x * size.x;
        y0 = -s->pivot().y * size.y;
        x1 = x0 + size.x;
        y1 = y0 + size.y;
        // Negating and swapping the edges keeps x0 <= x1, so corner 0 stays the left one: edges
        // -0.5 and 1.5 become -1.5 and 0.5.
        if (flipX) {
            const float left = x0;
            x0 = -x1;
            x1 = -left;
        }
        if (flipY) {
            const float bottom = y0;
            y0 = -y1;
            y1 = -bottom;
        }
    }
    corners[0] = world.MultiplyPoint3x4({x0, y0, 0.0f});
    corners[1] = world.MultiplyPoint3x4({x0, y1, 0.0f});
    corners[2] = world.MultiplyPoint3x4({x1, y1, 0.0f});
    corners[3] = world.MultiplyPoint3x4({x1, y0, 0.0f});
}

Bounds SpriteRenderer::bounds() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    // Starting from a corner with zero size keeps the world origin out of the box; a default start
    // could stretch it there.
    Bounds b(corners[0], Vector3::zero());
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

void SpriteRenderer::BuildDrawCommands(DrawList& list, const Camera& camera) const {
    const Sprite* s = sprite.Get();
    if (!s || !s->texture()) return;
    const Material* mat = sharedMaterial();
    if (!mat) mat = Material::defaultSpriteMaterial();

    // Corners unflipped, so each keeps its own uv; flipping mirrors the positions about the pivot.
    const Vector2 size = s->rect().size() / s->pixelsPerUnit();
    const float x0 = -s->pivot().x * size.x, y0 = -s->pivot().y * size.y;
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // The order is top-left, top-right, bottom-right, bottom-left before flipping, unlike
    // GetWorldCorners. The uvs below must follow it: the first pairs uMin with vMax.
    const Vector3 local[4] = {{x0 * sx, (y0 + size.y) * sy, 0.0f},
                              {(x0 + size.x) * sx, (y0 + size.y) * sy, 0.0f},
                              {(x0 + size.x) * sx, y0 * sy, 0.0f},
                              {x0 * sx, y0 * sy, 0.0f}};
    const Vector4 uv = s->outerUV();
    const Vector2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};

    const Matrix4x4 world = transform()->localToWorldMatrix();
    const Color32 tint(color * mat->color);
    DrawVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = camera.WorldToDevicePoint(world.MultiplyPoint3x4(local[i]));
        // Behind the camera or outside its depth range: a projected quad would be garbage.
        if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return;
        // Scale and offset apply to engine uvs, before the conversion for the device.
        const Vector2 t = Vector2::Scale(uvs[i], mat->mainTextureScale) + mat->mainTextureOffset;
        corners[i] = {Vector2(p.x, p.y), tint, DeviceUV(t)};
    }
    // Reached only when all four corners passed the depth test, so the quad is added whole or not
    // at all.
    list.AddQuad(s->texture(), corners);
}

void SpriteRenderer::Reflect(Reflector<SpriteRenderer>& r) {
    r.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace Engine
