#pragma once
// RenderPipeline: the frame's drawing, run in FramePhase::Render.
//
// A frame: (1) the update passes (interface layout and graphic rebuilds register one); (2) each
// camera without a target texture by depth: its clear, then sprite renderers by sorting layer, order
// in layer, then distance from the camera (farther first), then the canvas passes for that camera;
// (3) the canvas passes once more with no camera (screen-space overlay canvases, which sort
// themselves by sortingOrder). With no camera the target clears to black and overlays still draw.
// Cameras with a targetTexture render into it, before the screen, on the software path.
//
// The interface layer plugs in through AddUpdatePass/AddCanvasPass, so this layer includes none of
// it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderDevice.h"

namespace Engine {

class Camera;

struct RenderPipeline {
    /// Adds the render phase handler to the frame loop; a second call does nothing.
    static void Install();
    static void Uninstall();
    static bool installed();

    /// The device frames go to; a NullRenderDevice until one is set. nullptr sets the null device.
    /// A new device gets every frame (pixels on demand off).
    static void SetDevice(std::unique_ptr<RenderDevice> device);
    /// With pixels on demand (headless runs, whose frames are only seen through screenshots) every
    /// frame is still built (lastFrame), but reaches the device only when RequestPixels asked for it.
    static void SetPixelsOnDemand(bool onDemand);
    /// The next frame's pixels will be read: it reaches the device even with pixels on demand.
    static void RequestPixels();
    static RenderDevice& device();

    /// Runs before the cameras each frame, in the order added.
    using UpdatePass = std::function<void()>;
    static std::uint64_t AddUpdatePass(UpdatePass pass);
    /// Runs after the sprites of each camera (with that camera) and once after all cameras with
    /// nullptr (overlays); appends its commands to the list.
    using CanvasPass = std::function<void(DrawList&, const Camera*)>;
    static std::uint64_t AddCanvasPass(CanvasPass pass);
    /// Removes an update or canvas pass; an unknown token does nothing.
    static void RemovePass(std::uint64_t token);

    /// Runs the update passes and fills `list` with the screen's frame (size from Screen).
    static void BuildFrame(DrawList& list);
    /// Appends one camera's part of a frame to `list`: its clear, its sprites and the canvas passes
    /// for it, in the device space of the camera's target.
    static void AppendCamera(const Camera& camera, DrawList& list);
    /// Renders one camera into its targetTexture now (software rasteriser); nothing without one.
    static void RenderToTexture(const Camera& camera);
    /// Renders the cameras with a target texture, then builds the frame and submits it to the device.
    static void RenderFrame();
    /// Writes the device's last frame as a PNG; false (and an error line naming the path) when the
    /// device keeps no pixels or the file cannot be written. With pixels on demand, a last frame
    /// that did not reach the device is built again from the scene as it stands and submitted first.
    static bool Screenshot(const std::string& pngPath);

    /// The last frame's draw list (for tests and tools).
    static const DrawList& lastFrame();
    /// Removes the phase handler, the device and the last frame (tests). Passes stay: layers add them
    /// once, when their types are registered.
    static void Reset();
};

}  // namespace Engine
