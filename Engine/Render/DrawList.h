#pragma once
// Draw lists: what the scene hands a render device each frame. Everything is textured triangles
// with vertex colours, so sprites, interface quads, glyphs and custom meshes share one path.
//
// Device space: pixels, origin at the top-left of the target, y down. Uvs are 0..1 with v down
// (v = 0 is the top row of the texture); engine-side uvs (sprites, interface vertices) run v up, so
// convert them with DeviceUV when filling a command. Commands draw in list order, each blended
// "over" what is already there. Main thread only.

#include <cstdint>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

namespace Engine {

class Texture2D;

struct DrawVertex {
    Vector2 position;  ///< device pixels
    Color32 color;
    Vector2 uv;        ///< 0..1, v down
};

struct DrawCommand {
    /// nullptr draws solid white (the vertex colours alone).
    const Texture2D* texture = nullptr;
    std::vector<DrawVertex> vertices;
    /// Triangles as index triples; empty means the vertices themselves are a triangle list.
    std::vector<int> indices;
    /// When set, nothing outside `clip` (device pixels) is touched.
    bool clipped = false;
    RectInt clip;

    /// The number of triangles the command draws.
    int triangleCount() const { return static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / 3); }
};

class DrawList {
public:
    /// Size of the target in device pixels and the colour it is cleared to before the first command.
    int width = 0;
    int height = 0;
    Color clearColor = Color::black();
    std::vector<DrawCommand> commands;

    void Add(DrawCommand command) { commands.push_back(std::move(command)); }
    /// Appends a quad of four corners given clockwise from the top-left (two triangles 0-1-2, 2-3-0).
    void AddQuad(const Texture2D* texture, const DrawVertex (&corners)[4]);
    /// Empties the commands; size and clear colour stay.
    void Clear() { commands.clear(); }
    bool empty() const { return commands.empty(); }
    int vertexCount() const;
};

/// An engine uv (v up) as a device uv (v down).
inline Vector2 DeviceUV(const Vector2& uv) { return {uv.x, 1.0f - uv.y}; }

}  // namespace Engine
