#pragma once
// CanvasBatcher: turns the meshes of one sorting canvas into draw commands.
//
// Each graphic's mesh goes from its local space through its world matrix to device pixels: for a
// screen (overlay) pass world units are screen pixels and devY = height - y; with a camera, through
// the camera's WorldToDevicePoint (a graphic with a vertex behind the camera is left out). Vertex
// colours are multiplied by the graphic's tint, its material's colour and the CanvasGroup alpha;
// uvs are scaled and moved by the material's main texture scale and offset. Maskable graphics are
// clipped to the device rect of the RectMask2D components above them (and left out when outside).
// A mesh joins the previous command of this batcher when texture and clip agree. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
struct CanvasWalkState;

class CanvasBatcher {
public:
    CanvasBatcher(DrawList& list, const Camera* camera);

    /// Appends the commands of `sortingCanvas`'s tree; graphics get their depth() in this order.
    void Draw(const Canvas& sortingCanvas);

private:
    void Add(Graphic& graphic, const CanvasWalkState& state);
    bool ToDevice(const Vector3& world, Vector2& device) const;
    /// The device clip of the masks in `state`; false when no mask applies.
    bool ClipOf(const CanvasWalkState& state, Rect& clip);

    DrawList& m_list;
    const Camera* m_camera;
    float m_height;
    std::size_t m_firstCommand;
    int m_depth = 0;
    std::uint32_t m_clipVersion = 0;
    bool m_clipped = false;
    Rect m_clip;
    std::vector<DrawVertex> m_vertices;  // scratch for one graphic's vertices
};

}  // namespace Engine
