/*
 * Turns the graphics of one canvas tree into draw commands in device pixels. Draw walks the tree
 * and hands each graphic to Add, which rebuilds it if dirty, works out its colour, texture and
 * clip, and moves its vertices through ToDevice. Add then either extends the last command or
 * appends a new one. The clip rect is kept between graphics, and ClipOf works it out again only
 * when the walk reports another mask version.
 */
#include "Engine/UI/CanvasBatcher.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasWalker.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// An exact comparison is enough: only a multiplier of exactly 1 in all four channels lets Add copy
// the vertex colours without calling Multiply.
bool IsWhite(const Color& c) { return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f; }

// Works on 0..1 floats: a channel of 128 times 0.5 becomes about 0.251 before Color32 packs it
// again.
Color32 Multiply(const Color32& c, const Color& by) {
    return Color32(Color(c.r / 255.0f * by.r, c.g / 255.0f * by.g, c.b / 255.0f * by.b, c.a / 255.0f * by.a));
}

/// Pixel edges of a device-space rect: a pixel is inside when its centre is.
RectInt PixelRect(const Rect& r) {
    // Edges at 10.4 and 20.6 round to 10 and 21, a width of 11. Edges at 10.6 and 11.4 both round
    // to 11, and the zero width makes Add drop the graphic.
    const int x0 = static_cast<int>(std::lround(r.xMin())), y0 = static_cast<int>(std::lround(r.yMin()));
    const int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give an empty rect, not a negative one: 0..10 and 20..30 become
    // 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

// m_firstCommand is the number of commands already in the list, so Add never extends a command
// that was there before this batcher. A list without a height of its own uses the screen's.
CanvasBatcher::CanvasBatcher(DrawList& list, const Camera* camera)
    : m_list(list),
      m_camera(camera),
      m_height(static_cast<float>(list.height > 0 ? list.height : Screen::height())),
      m_firstCommand(list.commands.size()) {}

void CanvasBatcher::Draw(const Canvas& sortingCanvas) {
    CanvasWalker::Walk(sortingCanvas, [this](Graphic& g, const CanvasWalkState& state) { Add(g, state); });
}

bool CanvasBatcher::ToDevice(const Vector3& world, Vector2& device) const {
    if (!m_camera) {
        // World y grows upwards and device y downwards: with a height of 1080, y = 1000 lands on
        // 80.
        device = Vector2(world.x, m_height - world.y);
        return true;
    }
    const Vector3 p = m_camera->WorldToDevicePoint(world);
    device = Vector2(p.x, p.y);
    // The device point is written in either case; false tells Add to leave the whole graphic out.
    return p.z > 0.0f;
}

bool CanvasBatcher::ClipOf(const CanvasWalkState& state, Rect& clip) {
    // The walk raises the version on every push and pop of a mask, so an equal version within a
    // walk means the same masks. Its count starts at 1, so the initial 0 here forces the first
    // calculation.
    if (state.maskVersion != m_clipVersion) {
        m_clipVersion = state.maskVersion;
        m_clipped = !state.masks->empty();
        bool first = true;
        for (const RectMask2D* mask : *state.masks) {
            const Rect local = mask->clipRect();
            const Transform* t = mask->transform();
            const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f}, {local.xMin(), local.yMax(), 0.0f},
                                        {local.xMax(), local.yMax(), 0.0f}, {local.xMax(), local.yMin(), 0.0f}};
            Vector2 min(0.0f), max(0.0f);
            // Takes the bounding box of all four corners, because rotation or the flipped y axis
            // can change which corner is the smallest. A rotated mask therefore clips to its
            // upright box.
            for (int i = 0; i < 4; ++i) {
                Vector2 d;
                ToDevice(t->TransformPoint(corners[i]), d);
                min = i == 0 ? d : Vector2(std::min(min.x, d.x), std::min(min.y, d.y));
                max = i == 0 ? d : Vector2(std::max(max.x, d.x), std::max(max.y, d.y));
            }
            const Rect r = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
            // Nested masks can only narrow the clip; the first one sets it.
            m_clip = first ? r : Intersect(m_clip, r);
            first = false;
        }
    }
    clip = m_clip;
    return m_clipped;
}

void CanvasBatcher::Add(Graphic& graphic, const CanvasWalkState& state) {
    // The depth is given before any early return, so a graphic with an empty mesh or outside its
    // clip still takes a number.
    graphic.m_depth = m_depth++;
    // Catches graphics that became dirty after the canvas update, so the mesh read below is
    // current.
    if (graphic.m_verticesDirty || graphic.m_materialDirty) graphic.Rebuild();
    const UIMesh& mesh = graphic.mesh();
    if (mesh.indices.empty()) return;

    const Material* material = graphic.materialForRendering();
    Color multiplier = graphic.tint();
    if (material) multiplier = multiplier * material->color;
    // The group alpha fades only the alpha channel, while tint and material colour act on all
    // four.
    multiplier.a *= state.groupAlpha;
    const bool recolour = !IsWhite(multiplier);
    const Vector2 uvScale = material ? material->mainTextureScale : Vector2(1.0f, 1.0f);
    const Vector2 uvOffset = material ? material->mainTextureOffset : Vector2(0.0f, 0.0f);

    DrawCommand command;
    Texture2D* texture = graphic.mainTexture();
    // The white texture is stored as nullptr, so graphics using it and graphics without a texture
    // compare equal and can share a command.
    command.texture = texture == Texture2D::whiteTexture() ? nullptr : texture;
    Rect clip;
    const bool isMaskable = graphic.GetType().IsSubclassOf(MaskableGraphic::StaticType());
    // ClipOf runs last, so clip is filled only for a maskable graphic, and it is read below only
    // when clipped is true.
    command.clipped = isMaskable && static_cast<const MaskableGraphic&>(graphic).maskable && ClipOf(state, clip);

    const Matrix4x4 toWorld = state.world ? *state.world : graphic.transform()->localToWorldMatrix();
    // Built in a buffer kept across graphics: most meshes join the previous command.
    std::vector<DrawVertex>& vertices = m_vertices;
    vertices.clear();
    Vector2 min(0.0f), max(0.0f);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        const glm::vec4 world = toWorld * glm::vec4(v.position.x, v.position.y, v.position.z, 1.0f);
        DrawVertex d;
        // Leaving here is clean for the list: the vertices so far are only in the scratch buffer.
        if (!ToDevice(Vector3(world.x, world.y, world.z), d.position)) return;
        d.color = recolour ? Multiply(v.color, multiplier) : v.color;
        d.uv = DeviceUV(Vector2(v.uv0.x * uvScale.x + uvOffset.x, v.uv0.y * uvScale.y + uvOffset.y));
        min = i == 0 ? d.position : Vector2(std::min(min.x, d.position.x), std::min(min.y, d.position.y));
        max = i == 0 ? d.position : Vector2(std::max(max.x, d.position.x), std::max(max.y, d.position.y));
        vertices.push_back(d);
    }
    if (command.clipped) {
        command.clip = PixelRect(clip);
        const Rect bounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
        // The size test uses the rounded clip and the overlap test the unrounded one, so a clip
        // thinner than a pixel can also drop the graphic.
        if (command.clip.width == 0 || command.clip.height == 0 || !bounds.Overlaps(clip)) return;
    }

    // Only the last command is tried, which keeps the draw order: textures A, B, A give three
    // commands, not two.
    if (m_list.commands.size() > m_firstCommand) {
        DrawCommand& last = m_list.commands.back();
        if (last.texture == command.texture && last.clipped == command.clipped && (!last.clipped || last.clip == command.clip)) {
            // Indices are relative to their own mesh and must be shifted: after 4 vertices, a
            // triangle 0, 1, 2 becomes 4, 5, 6.
            const int base = static_cast<int>(last.vertices.size());
            last.vertices.insert(last.vertices.end(), vertices.begin(), vertices.end());
            for (int index : mesh.indices) last.indices.push_back(base + index);
            return;
        }
    }
    // Copied, not moved, so the scratch buffer keeps its capacity for the next graphic.
    command.vertices = vertices;
    command.indices = mesh.indices;
    m_list.Add(std::move(command));
}

}  // namespace Engine
