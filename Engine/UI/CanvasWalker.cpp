/*
 * Visits the graphics of one canvas tree, parents before children, and tells the visitor which
 * canvas, group alpha, masks and world matrix apply to each. CanvasWalker::Walk gathers what is
 * inherited from above the start, then Node recurses: canvas, alpha and matrix travel down as
 * arguments, while the mask stack is shared and restored on the way back. SortingCanvas climbs the
 * other way, to the canvas whose walk covers a given one.
 */
#include "Engine/UI/CanvasWalker.h"

#include "Engine/Core/Mathf.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask2D.h"

namespace Engine {

namespace {

enum class Kind { Other, Graphic, Group, Mask, Canvas };

/// What the walk needs to know of a component, from its type description: no dynamic_cast, which
/// compares type names for every class it passes.
Kind KindOf(const Component& c) {
    static const TypeInfo* const graphic = &Graphic::StaticType();
    static const TypeInfo* const group = &CanvasGroup::StaticType();
    static const TypeInfo* const mask = &RectMask2D::StaticType();
    static const TypeInfo* const canvas = &Canvas::StaticType();
    // Climbs from the actual type to its bases, so a class derived from Graphic counts as a
    // Graphic. Types are compared by the address of their description.
    for (const TypeInfo* t = &c.GetType(); t; t = t->base) {
        if (t == graphic) return Kind::Graphic;
        if (t == group) return Kind::Group;
        if (t == mask) return Kind::Mask;
        if (t == canvas) return Kind::Canvas;
    }
    return Kind::Other;
}

// The state of one traversal. Every Push must be matched by a Pop after the children, or siblings
// would inherit the mask.
class Walk {
public:
    explicit Walk(const CanvasWalker::Visit& visit) : m_visit(visit) {}

    /// `parentWorld` is the parent's localToWorldMatrix, nullptr for a root.
    void Node(const Transform& t, const Canvas* canvas, float parentAlpha, bool isStart, const Matrix4x4* parentWorld) {
        const SceneObject& object = *t.sceneObject();
        // An inactive object cuts off its whole subtree.
        if (!object.activeInHierarchy()) return;
        float alpha = parentAlpha;
        const RectMask2D* mask = nullptr;
        // One buffer serves all nodes; this is possible because an object's graphics are visited
        // before its children are entered.
        m_graphics.clear();
        for (int i = 0, n = object.componentCount(); i < n; ++i) {
            Component* c = object.GetComponentAtIndex(i);
            switch (KindOf(*c)) {
            case Kind::Graphic: {
                auto* g = static_cast<Graphic*>(c);
                if (g->isActiveAndEnabled()) m_graphics.push_back(g);
                break;
            }
            case Kind::Group: {
                auto* group = static_cast<CanvasGroup*>(c);
                if (!group->isActiveAndEnabled()) continue;
                // Under an inherited alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it
                // ignores its parents.
                alpha = (group->ignoreParentGroups ? 1.0f : alpha) * Mathf::Clamp01(group->alpha);
                break;
            }
            case Kind::Mask: {
                auto* m = static_cast<RectMask2D*>(c);
                // Only the first active mask on an object counts.
                if (m->isActiveAndEnabled() && !mask) mask = m;
                break;
            }
            case Kind::Canvas: {
                auto* nested = static_cast<Canvas*>(c);
                // The starting canvas was already passed in. Without this test, a start with
                // overrideSorting would end its own walk at the next line.
                if (isStart || !nested->isActiveAndEnabled()) continue;
                // Leaves before any graphic here is visited: this object and everything below it
                // belong to the nested canvas's own walk.
                if (nested->overrideSorting) return;
                canvas = nested;
                break;
            }
            case Kind::Other: break;
            }
        }
        // The same product as localToWorldMatrix, so the same bits.
        const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        const Matrix4x4 world = parentWorld ? Matrix4x4(*parentWorld * local) : local;
        if (!m_graphics.empty()) {
            // Built after all components were read, so a group or canvas listed after a graphic on
            // the same object still applies to it.
            CanvasWalkState state{canvas, alpha, &m_masks, m_maskVersion, &world};
            // The visitor may walk again (a graphic's Rebuild), so keep our own copy.
            const std::vector<Graphic*> graphics = m_graphics;
            for (Graphic* g : graphics) m_visit(*g, state);
        }
        // Pushed after the object's own graphics were visited, so a mask clips its descendants but
        // not its own object.
        if (mask) Push(mask);
        for (int i = 0, n = t.childCount(); i < n; ++i) Node(*t.GetChild(i), canvas, alpha, false, &world);
        if (mask) Pop();
    }

private:
    void Push(const RectMask2D* mask) {
        m_masks.push_back(mask);
        ++m_maskVersion;
    }
    void Pop() {
        m_masks.pop_back();
        // Leaving a mask raises the version too: with 1 outside and 2 inside, the siblings that
        // follow see 3, and a clip cached for 2 is not used for them.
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
    // Starts at the parent because Node applies the groups on the starting object itself; starting
    // at the object would count them twice.
    const float inherited = CanvasGroup::EffectiveAlpha(start.parent());
    // The word class is needed because inside this function the plain name Walk means the
    // function.
    class Walk walk(visit);
    const Transform* parent = start.parent();
    const Matrix4x4 parentWorld = parent ? parent->localToWorldMatrix() : Matrix4x4();
    walk.Node(start, &sortingCanvas, inherited, true, parent ? &parentWorld : nullptr);
}

const Canvas* CanvasWalker::SortingCanvas(const Canvas* canvas) {
    for (const Canvas* c = canvas; c;) {
        if (c->overrideSorting || c->isRootCanvas()) return c;
        const Transform* parent = c->transform()->parent();
        // Stays null when no ancestor has an active canvas, which ends the outer loop and returns
        // nullptr.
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
