/*
 * Layout roots wait in one list and are rebuilt in rounds, while a second list holds the roots
 * whose rebuild is running, so that marks for those are dropped. Widths are settled over the whole
 * subtree before any height is asked for, because a height may depend on the width just set.
 * Component code called on the way can destroy objects or reorder children, so the walks run over
 * copied lists of Refs and look each one up just before use.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// Holds a live root at most once, since MarkLayoutForRebuild searches it before adding. A root
// destroyed while it waits reads as null and is skipped.
std::vector<Ref<RectTransform>> s_pending;
/// Roots whose rebuild is running (a rebuild can start another through ForceRebuildLayoutImmediate).
std::vector<const RectTransform*> s_rebuilding;
/// Beyond this many rounds of roots marking each other, the rest waits for the next frame.
constexpr int kMaxRounds = 8;

// A component that is not a Behaviour has no enabled state to ask, so it counts as live.
template <class T>
bool IsLive(const T* component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class T>
std::vector<T*> LiveComponents(const RectTransform& rect) {
    std::vector<T*> found = rect.GetComponents<T>();
    std::erase_if(found, [](T* c) { return !IsLive(c); });
    return found;
}

template <class T>
bool HasLive(const Transform* t) {
    if (!t) return false;
    for (T* c : t->GetComponents<T>())
        if (IsLive(c)) return true;
    return false;
}

// The list is complete before the caller visits the first child, so a layout call that adds, moves
// or destroys children cannot upset the loop.
std::vector<Ref<RectTransform>> ActiveChildren(const RectTransform& rect) {
    std::vector<Ref<RectTransform>> children;
    for (int i = 0; i < rect.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i));
        if (child && child->sceneObject()->activeInHierarchy()) children.emplace_back(child);
    }
    return children;
}

/// Refs to `components`, so a call that destroys the next one is noticed.
template <class T>
std::vector<Ref<Component>> Refs(const std::vector<T*>& components) {
    std::vector<Ref<Component>> refs;
    for (T* c : components) refs.emplace_back(dynamic_cast<Component*>(c));
    return refs;
}

// Children go first because a group works out its own sizes from theirs. Without a live group the
// walk does not descend, and only the elements on this object are asked.
void CalculateInput(RectTransform& rect, bool horizontal) {
    if (HasLive<ILayoutGroup>(&rect))
        for (const Ref<RectTransform>& child : ActiveChildren(rect))
            if (RectTransform* c = child.Get()) CalculateInput(*c, horizontal);
    for (const Ref<Component>& ref : Refs(LiveComponents<ILayoutElement>(rect))) {
        auto* element = dynamic_cast<ILayoutElement*>(ref.Get());
        if (!element) continue;
        SafeCall([element, horizontal] {
            if (horizontal) element->CalculateLayoutInputHorizontal();
            else element->CalculateLayoutInputVertical();
        }, ref.Get());
    }
}

void Control(RectTransform& rect, bool horizontal) {
    std::vector<ILayoutController*> controllers = LiveComponents<ILayoutController>(rect);
    // A self controller sets this object's own rect, so it has to run before a group shares that
    // rect out among the children. The stable form keeps the component order within both halves.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return dynamic_cast<ILayoutSelfController*>(c) != nullptr; });
    Ref<RectTransform> alive(&rect);
    for (const Ref<Component>& ref : Refs(controllers)) {
        auto* controller = dynamic_cast<ILayoutController*>(ref.Get());
        if (!controller) continue;
        SafeCall([controller, horizontal] {
            if (horizontal) controller->SetLayoutHorizontal();
            else controller->SetLayoutVertical();
        }, ref.Get());
    }
    // A controller may have destroyed the object, so `alive` is tested before `rect` is touched
    // again. Children come last because their layout starts from the sizes just set here.
    if (!alive || !HasLive<ILayoutGroup>(&rect)) return;
    for (const Ref<RectTransform>& child : ActiveChildren(rect))
        if (RectTransform* c = child.Get()) Control(*c, horizontal);
}

void Rebuild(RectTransform& root) {
    Ref<RectTransform> alive(&root);
    s_rebuilding.push_back(&root);
    CalculateInput(root, true);
    if (alive) Control(root, true);
    if (alive) CalculateInput(root, false);
    if (alive) Control(root, false);
    // Only the address is compared, so this works even when the root died during the passes. A
    // root entered twice through a nested forced rebuild loses one entry per finished call.
    s_rebuilding.erase(std::find(s_rebuilding.begin(), s_rebuilding.end(), &root));
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    // The climb ends at the first parent without a live group. If A and B both have groups and A
    // holds B, which holds C, a mark for C queues A; if only A has one, C is its own root and is
    // queued only when it has a live controller.
    for (auto* parent = dynamic_cast<RectTransform*>(root->parent()); parent && HasLive<ILayoutGroup>(parent);
         parent = dynamic_cast<RectTransform*>(parent->parent()))
        root = parent;
    if (root == rect && !HasLive<ILayoutController>(rect)) return;
    if (std::find(s_rebuilding.begin(), s_rebuilding.end(), root) != s_rebuilding.end()) return;
    for (const Ref<RectTransform>& pending : s_pending)
        if (pending.Get() == root) return;
    s_pending.emplace_back(root);
}

// Leaves the queue alone: a root that was also marked is rebuilt again by RebuildPending.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(*layoutRoot);
}

void LayoutRebuilder::RebuildPending() {
    for (int round = 0; round < kMaxRounds && !s_pending.empty(); ++round) {
        std::vector<Ref<RectTransform>> roots;
        // Swapping leaves an empty queue, so marks made during this round are collected for the
        // next one. Marks left after the last round stay queued for the next call.
        roots.swap(s_pending);
        for (const Ref<RectTransform>& ref : roots) {
            RectTransform* root = ref.Get();
            // An inactive root is dropped here, not kept for later.
            if (root && root->sceneObject()->activeInHierarchy()) Rebuild(*root);
        }
    }
}

bool LayoutRebuilder::HasPending() { return !s_pending.empty(); }

void LayoutRebuilder::Reset() {
    s_pending.clear();
    s_rebuilding.clear();
}

}  // namespace Engine
