/*
 * Keeps a queue of graphics to rebuild and runs the canvas update that empties it. The m_queued
 * flag on each graphic tells whether its entry still counts, and PerformUpdate reaches the queue
 * only after layout, so meshes are built from settled rects. Install hooks the update and the
 * drawing into the RenderPipeline; Reset undoes both.
 */
#include "Engine/UI/CanvasUpdateRegistry.h"

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

namespace {

struct State {
    std::vector<Ref<Graphic>> queue;
    bool updating = false;
    bool rebuildingGraphics = false;
    std::uint64_t updatePass = 0;
    std::uint64_t canvasPass = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic) {
    // A graphic unregistered and registered again has two entries. The first one rebuilds it and
    // clears the flag, so the second is skipped.
    if (!graphic || graphic->m_queued) return;
    graphic->m_queued = true;
    state().queue.emplace_back(graphic);
}

void CanvasUpdateRegistry::UnRegisterGraphicForRebuild(Graphic* graphic) {
    // The entry stays in the queue and is skipped: removing it would shift a running pass.
    if (graphic) graphic->m_queued = false;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() { return state().rebuildingGraphics; }

void CanvasUpdateRegistry::PerformUpdate() {
    State& s = state();
    // A nested call would otherwise clear the queue under the loop that is running over it.
    if (s.updating) return;
    s.updating = true;
    SafeCall([] { Canvas::willRenderCanvases.Invoke(); });
    Canvas::UpdateScreenCanvases();
    SafeCall([] { LayoutRebuilder::RebuildPending(); });
    s.rebuildingGraphics = true;
    // Rebuilding may queue more graphics (a modifier dirtying another); they join this pass.
    for (std::size_t i = 0; i < s.queue.size(); ++i) {
        // Entries are reached by index because a rebuild may append to the vector and move its
        // storage.
        Graphic* g = s.queue[i].Get();
        if (!g || !g->m_queued) continue;
        // Cleared before Rebuild, so a graphic dirtied by its own rebuild can queue again. An
        // inactive graphic leaves the queue without being rebuilt.
        g->m_queued = false;
        if (g->IsActive()) SafeCall([g] { g->Rebuild(); }, g);
    }
    s.queue.clear();
    s.rebuildingGraphics = false;
    s.updating = false;
}

void CanvasUpdateRegistry::Install() {
    State& s = state();
    // RenderPipeline::Reset may have dropped them already; removing an unknown pass is harmless.
    RenderPipeline::RemovePass(s.updatePass);
    RenderPipeline::RemovePass(s.canvasPass);
    s.updatePass = RenderPipeline::AddUpdatePass([] { PerformUpdate(); });
    s.canvasPass = RenderPipeline::AddCanvasPass([](DrawList& list, const Camera* camera) {
        Canvas::BuildAllDrawCommands(list, camera);
    });
}

void CanvasUpdateRegistry::Reset() {
    State& s = state();
    if (s.updatePass) RenderPipeline::RemovePass(s.updatePass);
    if (s.canvasPass) RenderPipeline::RemovePass(s.canvasPass);
    // The flags must go with the queue: a graphic left marked as queued would be refused by every
    // later registration.
    for (const Ref<Graphic>& ref : s.queue)
        if (Graphic* g = ref.Get()) g->m_queued = false;
    s = State{};
}

}  // namespace Engine
