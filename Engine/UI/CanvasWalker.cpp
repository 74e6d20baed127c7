#include "Engine/UI/CanvasWalker.h"

#include "Engine/Core/Mathf.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask2D.h"

namespace Engine {

namespace {

class Walk {
public:
    explicit Walk(const CanvasWalker::Visit& visit) : m_visit(visit) {}

    void Node(const Transform& t, const Canvas* canvas, float parentAlpha, bool isStart) {
        const SceneObject& object = *t.sceneObject();
        if (!object.activeInHierarchy()) return;
        float alpha = parentAlpha;
        const RectMask2D* mask = nullptr;
        m_graphics.clear();
        for (int i = 0, n = object.componentCount(); i < n; ++i) {
            Component* c = object.GetComponentAtIndex(i);
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                if (g->isActiveAndEnabled()) m_graphics.push_back(g);
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (!group->isActiveAndEnabled()) continue;
                alpha = (group->ignoreParentGroups ? 1.0f : alpha) * Mathf::Clamp01(group->alpha);
            } else if (auto* m = dynamic_cast<RectMask2D*>(c)) {
                if (m->isActiveAndEnabled() && !mask) mask = m;
            } else if (auto* nested = dynamic_cast<Canvas*>(c)) {
                if (isStart || !nested->isActiveAndEnabled()) continue;
                if (nested->overrideSorting) return;
                canvas = nested;
            }
        }
        if (!m_graphics.empty()) {
            CanvasWalkState state{canvas, alpha, &m_masks, m_maskVersion};
            // The visitor may walk again (a graphic's Rebuild), so keep our own copy.
            const std::vector<Graphic*> graphics = m_graphics;
            for (Graphic* g : graphics) m_visit(*g, state);
        }
        if (mask) Push(mask);
        for (int i = 0, n = t.childCount(); i < n; ++i) Node(*t.GetChild(i), canvas, alpha, false);
        if (mask) Pop();
    }

private:
    void Push(const RectMask2D* mask) {
        m_masks.push_back(mask);
        ++m_maskVersion;
    }
    void Pop() {
        m_masks.pop_back();
        ++m_maskVersion;
    }

    const CanvasWalker::Visit& m_visit;
    std::vector<const RectMask2D*> m_masks;
    std::vector<Graphic*> m_graphics;
    std::uint32_t m_maskVersion = 1;
};

}  // namespace

void CanvasWalker::Walk(const Canvas& sortingCanvas, const Visit& visit) {
    if (!sortingCanvas.isActiveAndEnabled()) return;
    const Transform& start = *sortingCanvas.transform();
    const float inherited = CanvasGroup::EffectiveAlpha(start.parent());
    class Walk walk(visit);
    walk.Node(start, &sortingCanvas, inherited, true);
}

const Canvas* CanvasWalker::SortingCanvas(const Canvas* canvas) {
    for (const Canvas* c = canvas; c;) {
        if (c->overrideSorting || c->isRootCanvas()) return c;
        const Transform* parent = c->transform()->parent();
        c = nullptr;
        for (; parent && !c; parent = parent->parent()) c = ActiveCanvasOn(*parent);
    }
    return nullptr;
}

Canvas* CanvasWalker::ActiveCanvasOn(const Transform& t) {
    for (Canvas* c : t.sceneObject()->GetComponents<Canvas>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace Engine
