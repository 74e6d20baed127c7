/*
 * Keeps the enabled canvases in a shared registry, fits root screen canvases to the screen or
 * their camera, and picks which canvases draw for a given camera. Render mode, camera and scale
 * factor are read from the outermost active canvas, so nested ones follow it. Enabling registers
 * and places a canvas before telling the behaviours below it; a change of resolution or scale
 * factor places it again.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasBatcher.h"
#include "Engine/UI/CanvasUpdateRegistry.h"
#include "Engine/UI/CanvasWalker.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

namespace {

struct Registry {
    // In enable order, which settles ties in draw order. An entry can turn null, so readers check
    // it.
    std::vector<Ref<Canvas>> canvases;
    std::uint64_t nextSerial = 1;
    // 0 while no resize handler is registered.
    EventToken resizeToken = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

bool SameVector(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Field("scaleFactor", &Canvas::m_scaleFactor);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

// Walks to the top without stopping at the first hit, so the outermost active canvas wins; with
// none above, the canvas is its own root and the result is not null.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = CanvasWalker::ActiveCanvasOn(*t)) root = c;
    return root;
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode; }

// Null for overlay canvases, and also in the other modes when the root has no worldCamera.
Camera* Canvas::renderCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

// A nested canvas keeps its own m_scaleFactor, but it has no effect until that canvas is a root.
float Canvas::scaleFactor() const { return isRootCanvas() ? m_scaleFactor : rootCanvas()->m_scaleFactor; }

void Canvas::SetScaleFactor(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0.0f)) {
        Debug::LogError("Canvas.SetScaleFactor: " + std::to_string(value) + " is not above 0 on '" + name() + "'", this);
        return;
    }
    m_scaleFactor = value;
    PlaceOnScreen();
}

// A nested canvas sorts with its root unless it overrides sorting.
int Canvas::renderOrder() const { return overrideSorting || isRootCanvas() ? sortingOrder : rootCanvas()->sortingOrder; }

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root == this && renderMode != RenderMode::WorldSpace) {
        const Camera* cam = renderCamera();
        return cam ? cam->pixelRect() : Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    }
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Camera* cam = renderCamera();
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector2 min(corners[0]), max(corners[0]);
    for (const Vector3& c : corners) {
        const Vector2 p = cam ? Vector2(cam->WorldToScreenPoint(c)) : Vector2(c);
        min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

std::vector<Canvas*> Canvas::activeCanvases() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : registry().canvases)
        if (Canvas* c = ref.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Canvas::BuildDrawCommands(DrawList& list, const Camera* camera) const {
    if (!isActiveAndEnabled()) return;
    CanvasBatcher(list, camera).Draw(*this);
}

void Canvas::BuildAllDrawCommands(DrawList& list, const Camera* camera) {
    std::vector<Canvas*> drawn;
    for (Canvas* c : activeCanvases()) {
        // A canvas that sorts with another one is left to that canvas, or it would be drawn twice.
        if (CanvasWalker::SortingCanvas(c) != c) continue;
        const Canvas* root = c->rootCanvas();
        const Camera* own = root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        bool draws = false;
        switch (root->renderMode) {
            // A null camera stands for the overlay pass.
            case RenderMode::ScreenSpaceOverlay: draws = camera == nullptr; break;
            // With no camera set, own is null and the canvas draws in the overlay pass, matching
            // the overlay placement PlaceOnScreen gives it.
            case RenderMode::ScreenSpaceCamera: draws = camera == own; break;
            // Without a camera of its own, a world canvas is drawn for every camera passed in.
            case RenderMode::WorldSpace: draws = camera && (!own || own == camera); break;
        }
        if (draws) drawn.push_back(c);
    }
    // activeCanvases() is in enable order, so ties keep it.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    for (const Canvas* c : drawn) c->BuildDrawCommands(list, camera);
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::UpdateScreenCanvases() {
    for (Canvas* c : activeCanvases()) c->PlaceOnScreen();
}

void Canvas::Reset() {
    Registry& r = registry();
    // Removed first, because the token is lost when the registry is replaced.
    if (r.resizeToken) Screen::resolutionChanged.Remove(r.resizeToken);
    r = Registry{};
}

void Canvas::Awake() {
    if (!rectTransform()) sceneObject()->ReplaceTransform<RectTransform>();
}

void Canvas::OnEnable() {
    Registry& r = registry();
    m_enableSerial = r.nextSerial++;
    r.canvases.emplace_back(this);
    // One handler serves all canvases; it is added on the first enable and stays until Reset.
    if (!r.resizeToken) r.resizeToken = Screen::resolutionChanged.Add([] { UpdateScreenCanvases(); });
    PlaceOnScreen();
    // The graphics below may now belong to this canvas.
    Ref<Canvas> self(this);
    for (UIBehaviour* b : GetComponentsInChildren<UIBehaviour>()) {
        Ref<UIBehaviour> target(b);
        if (target && target->IsActive()) SafeCall([b] { b->OnCanvasHierarchyChanged(); }, b);
        // A hook may destroy this canvas, and the walk ends then. The Ref taken on each behaviour
        // covers those destroyed by an earlier hook.
        if (!self) return;
    }
}

void Canvas::OnDisable() {
    auto& list = registry().canvases;
    // Drops this canvas and any entries whose canvas is gone.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Canvas>& ref) { return !ref || ref.Get() == this; }),
               list.end());
    for (UIBehaviour* b : GetComponentsInChildren<UIBehaviour>()) {
        Ref<UIBehaviour> target(b);
        if (target && target->IsActive()) SafeCall([b] { b->OnCanvasHierarchyChanged(); }, b);
    }
}

// Sizes the rect in canvas units and scales it back up, so it covers the target exactly. On a 1920
// x 1080 screen with scale factor 2 the size is 960 x 540 and the scale 2. Inactive, nested and
// world-space canvases are left as they are.
void Canvas::PlaceOnScreen() {
    if (!isActiveAndEnabled() || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float s = m_scaleFactor;
    // Without a camera, a ScreenSpaceCamera canvas is placed like an overlay, where one world unit
    // is one pixel.
    const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    Vector2 size;
    Vector3 position;
    Quaternion rotation;
    float worldScale = s;
    if (cam) {
        const Rect pixels = cam->pixelRect();
        size = Vector2(pixels.width, pixels.height) / s;
        position = cam->ViewportToWorldPoint(Vector3(0.5f, 0.5f, planeDistance));
        rotation = cam->transform()->rotation();
        const Vector3 top = cam->ViewportToWorldPoint(Vector3(0.5f, 1.0f, planeDistance));
        const Vector3 bottom = cam->ViewportToWorldPoint(Vector3(0.5f, 0.0f, planeDistance));
        // World height of the view at planeDistance per pixel, times the scale factor. If 10 units
        // span 1000 pixels and the factor is 2, the scale is 0.02, and the rect's height of 500
        // covers 10 units.
        worldScale = pixels.height > 0.0f ? Vector3(top - bottom).magnitude() / pixels.height * s : s;
    } else {
        size = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
        position = Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0.0f);
    }
    // Each value is written only when it differs, so placing an unchanged canvas again does not
    // touch its transform.
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (!SameVector(rt->position(), position)) rt->SetPosition(position);
    if (rt->rotation() != rotation) rt->SetRotation(rotation);
    Vector3 scale(worldScale, worldScale, worldScale);
    if (const Transform* parent = rt->parent()) {
        const Vector3 p = parent->lossyScale();
        // Cancels the parent's scale: under a parent scaled by 2, a world scale of 1 needs a local
        // 0.5. An axis with parent scale 0 skips the division.
        scale = Vector3(p.x != 0.0f ? worldScale / p.x : worldScale, p.y != 0.0f ? worldScale / p.y : worldScale,
                        p.z != 0.0f ? worldScale / p.z : worldScale);
    }
    if (!SameVector(rt->localScale(), scale)) rt->SetLocalScale(scale);
}

}  // namespace Engine
