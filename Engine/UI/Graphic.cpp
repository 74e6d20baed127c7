/*
 * Turns changes to a UI element into mesh rebuilds and answers whether a screen point hits it.
 * Setters and callbacks raise dirty flags and, while the graphic is active, queue it in
 * CanvasUpdateRegistry; Rebuild then clears the flags, runs OnPopulateMesh and the modifiers, and
 * stores the result in m_mesh. Layout requests go separately to LayoutRebuilder. Pixel snapping
 * depends on the nearest canvas, which is looked up afresh on each call.
 */
#include "Engine/UI/Graphic.h"

#include <cmath>

#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasUpdateRegistry.h"
#include "Engine/UI/CanvasWalker.h"
#include "Engine/UI/ICanvasRaycastFilter.h"
#include "Engine/UI/IMeshModifier.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Field("color", &Graphic::m_color).Field("material", &Graphic::m_material).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::SetColor(const Color& value) {
    if (m_color.r == value.r && m_color.g == value.g && m_color.b == value.b && m_color.a == value.a) return;
    m_color = value;
    SetVerticesDirty();
}

Material* Graphic::material() const {
    Material* own = m_material.Get();
    return own ? own : defaultMaterial();
}

void Graphic::SetMaterial(Material* value) {
    if (m_material.Get() == value) return;
    m_material = value;
    SetMaterialDirty();
}

Material* Graphic::defaultMaterial() const { return Material::defaultUIMaterial(); }

Material* Graphic::materialForRendering() const { return material(); }

Texture2D* Graphic::mainTexture() const {
    // Asks materialForRendering(), so a subclass that swaps the material also changes the texture
    // found here.
    const Material* m = materialForRendering();
    Texture2D* texture = m ? m->mainTexture() : nullptr;
    return texture ? texture : Texture2D::whiteTexture();
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = CanvasWalker::ActiveCanvasOn(*t)) return c;
    return nullptr;
}

void Graphic::SetVerticesDirty() {
    // Set even while inactive, when nothing is queued; OnEnable marks everything again, so the
    // change is not lost.
    m_verticesDirty = true;
    if (IsActive()) CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
}

void Graphic::SetMaterialDirty() {
    m_materialDirty = true;
    if (IsActive()) CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
}

void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Rebuild() {
    // Cleared first, so a mark made by OnPopulateMesh or a modifier during the rebuild survives
    // it.
    m_verticesDirty = false;
    m_materialDirty = false;
    VertexHelper vh;
    if (rectTransform()) OnPopulateMesh(vh);
    RunMeshModifiers(vh);
    vh.FillMesh(m_mesh);
}

void Graphic::RunMeshModifiers(VertexHelper& vh) {
    // A modifier may disable or destroy components; walk a snapshot of Refs.
    std::vector<Ref<Component>> modifiers;
    for (int i = 0, n = sceneObject()->componentCount(); i < n; ++i) {
        Component* c = sceneObject()->GetComponentAtIndex(i);
        if (dynamic_cast<IMeshModifier*>(c)) modifiers.emplace_back(c);
    }
    for (const Ref<Component>& ref : modifiers) {
        Component* c = ref.Get();
        if (!c) continue;
        // Checked at each one's turn, so a modifier disabled by an earlier one is skipped.
        // Modifiers that are not Behaviours have no such switch and run.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        auto* modifier = dynamic_cast<IMeshModifier*>(c);
        SafeCall([modifier, &vh] { modifier->ModifyMesh(vh); }, c);
    }
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera)) return false;
    bool groupsDone = false;
    for (const Transform* t = rt; t; t = t->parent()) {
        bool stopGroups = false;
        for (int i = 0, n = t->sceneObject()->componentCount(); i < n; ++i) {
            Component* c = t->sceneObject()->GetComponentAtIndex(i);
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // Past a group with ignoreParentGroups only CanvasGroups are skipped; other
                // filters higher up can still refuse the point.
                if (groupsDone) continue;
                stopGroups = stopGroups || group->ignoreParentGroups;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Applied after the whole object, so a second CanvasGroup beside the one that stops the
        // search is still asked.
        groupsDone = groupsDone || stopGroups;
    }
    return true;
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& point) const {
    const Canvas* c = canvas();
    if (!c || !c->pixelPerfect || c->effectiveRenderMode() == RenderMode::WorldSpace) return point;
    const Camera* cam = c->renderCamera();
    const Transform* t = transform();
    const Vector3 world = t->TransformPoint(Vector3(point.x, point.y, 0.0f));
    // Without a camera, world units are taken as screen pixels. The rounding leaves screen.z
    // alone, so the way back keeps the point's depth.
    Vector3 screen = cam ? cam->WorldToScreenPoint(world) : world;
    screen.x = std::round(screen.x);
    screen.y = std::round(screen.y);
    const Vector3 back = cam ? cam->ScreenToWorldPoint(screen) : screen;
    const Vector3 local = t->InverseTransformPoint(back);
    return {local.x, local.y};
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    const Canvas* c = canvas();
    if (!c || !c->pixelPerfect || c->effectiveRenderMode() == RenderMode::WorldSpace) return r;
    // The corners snap separately, so the size can change: in an unrotated rect, edges at 10.4 and
    // 20.6 pixels become 10 and 21, widening 10.2 to 11.
    const Vector2 min = PixelAdjustPoint(r.min());
    const Vector2 max = PixelAdjustPoint(r.max());
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c(m_color);
    // Corners run bottom-left, top-left, top-right, bottom-right; the two triangles share a
    // diagonal and have the same winding.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(0.0f, 0.0f));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(0.0f, 1.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(1.0f, 1.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(1.0f, 0.0f));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Awake() {
    if (!rectTransform()) sceneObject()->ReplaceTransform<RectTransform>();
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
    CanvasUpdateRegistry::UnRegisterGraphicForRebuild(this);
    m_depth = -1;
    // SetLayoutDirty does nothing unless IsActive(), so the layout is asked directly to let the
    // neighbours take up the space.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

// Another canvas can bring other pixelPerfect, render mode or camera settings, which move the
// snapped corners.
void Graphic::OnCanvasHierarchyChanged() { SetVerticesDirty(); }

}  // namespace Engine
