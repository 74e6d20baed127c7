#pragma once
// RenderDevice: where a frame's draw list ends up (a window, a pixel buffer, nothing).
//
// A frame is Begin, any number of Draw calls, End. Begin sizes the target and clears it; Draw blends
// one command over the target; End presents it. ReadPixels gives the last finished frame as RGBA8,
// rows top to bottom (device order); false when the device keeps no pixels. Textures are read
// through Texture2D::deviceRows() and re-read when their version() changes. Main thread only.

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual const char* name() const = 0;
    virtual void Begin(int width, int height, Color clear) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void End() = 0;
    virtual bool ReadPixels(std::vector<Color32>& rgba, int& width, int& height) = 0;

    /// Draws every command of a list as one frame (Begin with the list's size and clear colour);
    /// a device may draw the list its own way as long as the result is the same.
    virtual void Submit(const DrawList& list);
};

}  // namespace Engine
