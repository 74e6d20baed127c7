/*
 * Builds each frame's draw list from the cameras, the enabled renderers and the registered passes,
 * and hands it to the current device. RenderFrame first fills the textures of cameras that have a
 * target, then BuildFrame runs the update passes and calls AppendCamera for the others, and the
 * list is submitted unless pixels on demand holds it back. All of it works on one shared State,
 * whose flags tell Screenshot whether the device has seen the last list.
 */
#include "Engine/Render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Platform/Render/NullRenderDevice.h"
#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {

namespace {

// One of the two functions is set and the other stays empty; the loops test which. Sharing one
// vector and one token counter lets RemovePass take either kind.
struct Pass {
    std::uint64_t token = 0;
    RenderPipeline::UpdatePass update;
    RenderPipeline::CanvasPass canvas;
};

struct State {
    std::unique_ptr<RenderDevice> device = std::make_unique<NullRenderDevice>();
    std::vector<Pass> passes;
    std::uint64_t nextToken = 1;
    // 0 means not installed.
    std::uint64_t phaseToken = 0;
    DrawList lastFrame;
    // Kept between frames, so its worker threads are too.
    std::unique_ptr<SoftwareRenderDevice> textureDevice;
    bool pixelsOnDemand = false;
    // Good for one frame: RenderFrame clears it.
    bool pixelsRequested = false;
    // True once lastFrame has been submitted to the present device; Screenshot rebuilds the frame
    // on demand when it is false.
    bool deviceHasLastFrame = false;
};

State& S() {
    static State state;
    return state;
}

/// Copied first: a pass may add or remove passes while it runs.
std::vector<Pass> PassesSnapshot() { return S().passes; }

/// The camera's viewport in device pixels of its target.
RectInt DeviceViewport(const Camera& camera) {
    // The edges are rounded, not the size, so viewports that touch still touch in whole pixels,
    // and y is flipped because device rows run downwards. With a target 101 high split at 50.5,
    // the lower camera gets rows 50 to 101 and the upper one rows 0 to 50.
    const Rect r = camera.pixelRect();
    const int x0 = static_cast<int>(std::lround(r.xMin())), x1 = static_cast<int>(std::lround(r.xMax()));
    const int top = camera.targetHeight() - static_cast<int>(std::lround(r.yMax()));
    const int bottom = camera.targetHeight() - static_cast<int>(std::lround(r.yMin()));
    return {x0, top, x1 - x0, bottom - top};
}

// Covers an area with an untextured quad, since a device's Begin can only clear the whole target.
void AddClear(DrawList& list, const RectInt& area, const Color& colour) {
    const Color32 c(colour);
    const float x0 = static_cast<float>(area.xMin()), y0 = static_cast<float>(area.yMin());
    const float x1 = static_cast<float>(area.xMax()), y1 = static_cast<float>(area.yMax());
    list.AddQuad(nullptr, {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}});
}

// The sort keys are worked out once per renderer, so the comparison does no layer lookups or
// matrix work.
struct SortedRenderer {
    const Renderer* renderer;
    int layer;
    int order;
    float distance;
};

void AppendSprites(const Camera& camera, DrawList& list) {
    const Matrix4x4 view = camera.worldToCameraMatrix();
    std::vector<SortedRenderer> sorted;
    for (const Renderer* r : Renderer::allRenderers()) {
        // The mask has one bit per layer (layer 5 is bit value 32); & 31 keeps the shift within an
        // int's width.
        if (!(camera.cullingMask & (1 << (r->sceneObject()->layer & 31)))) continue;
        // The camera looks along negative z in its own space, so the sign is turned: a view z of
        // -10 is a distance of 10.
        const float distance = -view.MultiplyPoint3x4(r->transform()->position()).z;
        sorted.push_back({r, SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder, distance});
    }
    // Stable: renderers equal in every key keep the order they were enabled in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SortedRenderer& a, const SortedRenderer& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Farther first, so nearer sprites are blended over them.
        return a.distance > b.distance;
    });
    for (const SortedRenderer& s : sorted) s.renderer->BuildDrawCommands(list, camera);
}

}  // namespace

void RenderPipeline::Install() {
    if (S().phaseToken) return;
    S().phaseToken = FrameLoop::AddPhaseHandler(FramePhase::Render, [] { RenderFrame(); });
}

void RenderPipeline::Uninstall() {
    if (!S().phaseToken) return;
    FrameLoop::RemovePhaseHandler(S().phaseToken);
    // Cleared so that a later Install adds the handler again.
    S().phaseToken = 0;
}

bool RenderPipeline::installed() { return S().phaseToken != 0; }

// Turn pixels on demand on after this call, not before, because it switches the setting off.
void RenderPipeline::SetDevice(std::unique_ptr<RenderDevice> device) {
    S().device = device ? std::move(device) : std::make_unique<NullRenderDevice>();
    S().pixelsOnDemand = false;
    S().deviceHasLastFrame = false;
}

RenderDevice& RenderPipeline::device() { return *S().device; }

void RenderPipeline::SetPixelsOnDemand(bool onDemand) { S().pixelsOnDemand = onDemand; }

void RenderPipeline::RequestPixels() { S().pixelsRequested = true; }

std::uint64_t RenderPipeline::AddUpdatePass(UpdatePass pass) {
    // Tokens are not reused, so an old one cannot remove a newer pass.
    const std::uint64_t token = S().nextToken++;
    S().passes.push_back({token, std::move(pass), {}});
    return token;
}

std::uint64_t RenderPipeline::AddCanvasPass(CanvasPass pass) {
    const std::uint64_t token = S().nextToken++;
    S().passes.push_back({token, {}, std::move(pass)});
    return token;
}

// Passes run from a snapshot, so one removed during a loop may still be called before that loop
// ends; what it captured must live until then.
void RenderPipeline::RemovePass(std::uint64_t token) {
    std::erase_if(S().passes, [token](const Pass& p) { return p.token == token; });
}

// The caller sets the list's width and height first: they decide whether the camera fills the
// target.
void RenderPipeline::AppendCamera(const Camera& camera, DrawList& list) {
    const RectInt viewport = DeviceViewport(camera);
    const bool full = viewport == RectInt{0, 0, list.width, list.height};
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        // The screen has no alpha channel; a render texture keeps the camera's.
        Color background = camera.backgroundColor;
        if (!camera.targetTexture) background.a = 1.0f;
        // The list's clear colour is applied before its first command. It therefore serves only a
        // camera that fills the target with nothing drawn before it; any other needs a quad to
        // cover what earlier cameras drew.
        if (full && list.empty()) list.clearColor = background;
        else AddClear(list, viewport, background);
    }
    // Commands before this index belong to earlier cameras or to this camera's clear quad, and
    // must not be clipped to this viewport.
    const std::size_t first = list.commands.size();
    AppendSprites(camera, list);
    for (const Pass& pass : PassesSnapshot())
        if (pass.canvas) SafeCall([&] { pass.canvas(list, &camera); });
    if (full) return;
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        DrawCommand& command = list.commands[i];
        if (!command.clipped) {
            command.clipped = true;
            command.clip = viewport;
            continue;
        }
        const int x0 = std::max(command.clip.xMin(), viewport.xMin()), y0 = std::max(command.clip.yMin(), viewport.yMin());
        const int x1 = std::min(command.clip.xMax(), viewport.xMax()), y1 = std::min(command.clip.yMax(), viewport.yMax());
        // A command that had its own clip keeps only the overlap. A clip of x 0 to 100 in a
        // viewport of x 150 to 300 gives x0 150 and x1 100; the max turns the width of -50 into 0,
        // an empty clip.
        command.clip = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
}

void RenderPipeline::BuildFrame(DrawList& list) {
    // Update passes run before the screen size and the cameras are read, so what they change shows
    // in this same frame.
    for (const Pass& pass : PassesSnapshot())
        if (pass.update) SafeCall(pass.update);
    list.Clear();
    list.width = Screen::width();
    list.height = Screen::height();
    list.clearColor = Color::black();
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture) AppendCamera(*camera, list);
    // These overlay commands come last and are not clipped to any viewport.
    for (const Pass& pass : PassesSnapshot())
        if (pass.canvas) SafeCall([&] { pass.canvas(list, nullptr); });
}

void RenderPipeline::RenderToTexture(const Camera& camera) {
    RenderTexture* target = camera.targetTexture.Get();
    if (!target || target->width() == 0 || target->height() == 0) return;
    // A list of its own, so lastFrame keeps describing the screen.
    DrawList list;
    list.width = target->width();
    list.height = target->height();
    // Transparent where the camera's own clear does not reach.
    list.clearColor = Color::clear();
    AppendCamera(camera, list);
    std::unique_ptr<SoftwareRenderDevice>& device = S().textureDevice;
    if (!device) device = std::make_unique<SoftwareRenderDevice>();
    device->Submit(list);
    // Both sides hold rows top to bottom, so no flip is needed. Apply must follow the write, as
    // devices re-read a texture when its version changes.
    target->deviceRowsForWriting() = device->pixels();
    target->Apply();
}

void RenderPipeline::RenderFrame() {
    // Before the screen's frame, whose commands may draw these textures.
    for (const Camera* camera : Camera::allCameras())
        if (camera->targetTexture) RenderToTexture(*camera);
    BuildFrame(S().lastFrame);
    State& s = S();
    // Read after BuildFrame, so a pass that calls RequestPixels while the frame is built still
    // gets this frame.
    s.deviceHasLastFrame = !s.pixelsOnDemand || s.pixelsRequested;
    s.pixelsRequested = false;
    if (s.deviceHasLastFrame) device().Submit(s.lastFrame);
}

bool RenderPipeline::Screenshot(const std::string& pngPath) {
    // Building again also runs the update passes again. Setting the flag lets a second screenshot
    // before the next frame read the same pixels without another build.
    if (S().pixelsOnDemand && !S().deviceHasLastFrame) {
        BuildFrame(S().lastFrame);
        device().Submit(S().lastFrame);
        S().deviceHasLastFrame = true;
    }
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    if (!device().ReadPixels(pixels, w, h)) {
        Debug::LogError("RenderPipeline::Screenshot: the " + std::string(device().name()) + " device keeps no pixels for '" +
                        pngPath + "'");
        return false;
    }
    std::string error;
    if (!ImageCodec::WritePng(pngPath, w, h, pixels, &error)) {
        Debug::LogError("RenderPipeline::Screenshot: '" + pngPath + "': " + error);
        return false;
    }
    return true;
}

// Refers to the list that the next frame overwrites; copy it to keep it.
const DrawList& RenderPipeline::lastFrame() { return S().lastFrame; }

// The token counter is left running along with the passes, so tokens already given out stay
// unique.
void RenderPipeline::Reset() {
    Uninstall();
    S().device = std::make_unique<NullRenderDevice>();
    S().lastFrame = DrawList();
    S().textureDevice.reset();
    S().pixelsOnDemand = false;
    S().pixelsRequested = false;
    S().deviceHasLastFrame = false;
}

}  // namespace Engine
