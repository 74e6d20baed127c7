/*
 * Keeps a shared list of enabled event systems whose last entry is current, and ticks that one
 * from a single frame-phase handler. A tick updates the modules, chooses one, switches to it if
 * needed and lets it process input. Selection changes and raycasts are entry points for other
 * code, and raycasting merges the hits of the enabled raycasters into one sorted list. Modules and
 * handlers run arbitrary code that may destroy objects, so weak references are rechecked after
 * such calls.
 */
#include "Engine/Events/EventSystem.h"

#include <algorithm>
#include <climits>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/BaseInputModule.h"
#include "Engine/Events/BaseRaycaster.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {

struct SystemsState {
    std::vector<Ref<EventSystem>> enabled;  ///< the last is current
    bool phaseInstalled = false;
};

SystemsState& S() {
    static SystemsState state;
    return state;
}

void Prune() {
    std::erase_if(S().enabled, [](const Ref<EventSystem>& r) { return !r; });
}

// The flag outlives Reset, which clears only the list, so the handler is added once per process.
// The handler looks up the current system each frame and therefore needs no update when systems
// come and go.
void InstallPhase() {
    if (S().phaseInstalled) return;
    S().phaseInstalled = true;
    FrameLoop::AddPhaseHandler(FramePhase::EventSystem, [] {
        if (EventSystem* system = EventSystem::current()) system->Tick();
    });
}

}  // namespace

EventSystem* EventSystem::current() {
    // Dropping dead references first ensures that the last entry, if there is one, is a live
    // system.
    Prune();
    return S().enabled.empty() ? nullptr : S().enabled.back().Get();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& list = S().enabled;
    auto it = std::find(list.begin(), list.end(), Ref<EventSystem>(system));
    if (!system || it == list.end()) return;
    // Moving the entry to the end makes it current and keeps the others in order: with A, B, C
    // enabled, choosing A gives B, C, A, so disabling A falls back to C.
    list.erase(it);
    list.emplace_back(system);
}

void EventSystem::Reset() { S().enabled.clear(); }

void EventSystem::OnEnable() {
    InstallPhase();
    S().enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(S().enabled, Ref<EventSystem>(this));
    BaseInputModule* module = m_module.Get();
    // Cleared before the hook runs, so a DeactivateModule that asks this system for its module
    // gets nullptr.
    m_module.Reset();
    if (module) SafeCall([module] { module->DeactivateModule(); }, module);
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* pointer) {
    if (m_selecting) {
        Debug::LogError("Attempting to select " + (selected ? selected->name : std::string("nothing")) +
                            " while already selecting an object.",
                        this);
        return;
    }
    if (m_selected == selected) return;
    // Handlers may destroy the objects involved, or this system.
    const Ref<EventSystem> self(this);
    // Held weakly because the deselect handler may destroy the object about to be selected; the
    // select below then gets a null target and sends nothing.
    const Ref<SceneObject> target(selected);
    BaseEventData fresh(this);
    BaseEventData& data = pointer ? *pointer : fresh;
    m_selecting = true;
    ExecuteEvents::Execute(m_selected.Get(), data, &IDeselectHandler::OnDeselect);
    if (!self) return;
    // Assigned between the two events: deselect handlers still read the old object as selected,
    // select handlers read the new one.
    m_selected = target;
    ExecuteEvents::Execute(target.Get(), data, &ISelectHandler::OnSelect);
    if (self) m_selecting = false;
}

void EventSystem::Tick() {
    // Module hooks may disable or destroy this system or its modules.
    const Ref<EventSystem> self(this);
    // A snapshot of weak references, since an update hook may add, remove or destroy modules while
    // the loop runs.
    std::vector<Ref<BaseInputModule>> modules;
    for (BaseInputModule* m : GetComponents<BaseInputModule>())
        if (m->isActiveAndEnabled()) modules.emplace_back(m);
    for (const Ref<BaseInputModule>& ref : modules) {
        BaseInputModule* m = ref.Get();
        if (m) SafeCall([m] { m->UpdateModule(); }, m);
        // A hook that disables this system ends the tick, so no module is chosen or processed
        // after OnDisable has released the one in use.
        if (!self || !isActiveAndEnabled()) return;
    }
    BaseInputModule* current = m_module.Get();
    const bool keep = current && current->isActiveAndEnabled() && current->ShouldActivateModule();
    if (!keep) {
        BaseInputModule* next = nullptr;
        for (const Ref<BaseInputModule>& ref : modules)
            if (BaseInputModule* m = ref.Get(); m && m->isActiveAndEnabled() && m->ShouldActivateModule()) {
                next = m;
                break;
            }
        // The fallback applies only when no module is in use. If the current one no longer wants
        // to be active and no other does either, it stays in place.
        if (!next && !current)
            for (const Ref<BaseInputModule>& ref : modules)
                if (BaseInputModule* m = ref.Get(); m && m->isActiveAndEnabled()) {
                    next = m;
                    break;
                }
        if (next) ChangeModule(next);
        if (!self) return;
    }
    // The module is read again because the switch may have replaced or destroyed it, and one that
    // has been disabled is kept but not processed.
    if (BaseInputModule* module = m_module.Get(); module && module->isActiveAndEnabled())
        SafeCall([module] { module->Process(); }, module);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
    if (m_module == module) return;
    const Ref<EventSystem> self(this);
    const Ref<BaseInputModule> next(module);
    // The old module is deactivated while it is still m_module, and the new one is stored before
    // its activation, so each hook sees itself as the module in use. If the old hook destroys the
    // new module, nothing is activated.
    if (BaseInputModule* old = m_module.Get()) SafeCall([old] { old->DeactivateModule(); }, old);
    if (!self) return;
    m_module = next;
    if (BaseInputModule* m = next.Get()) SafeCall([m] { m->ActivateModule(); }, m);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* module = m_module.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::allRaycasters()) {
        Ref<BaseRaycaster> alive(raycaster);
        SafeCall([&] { raycaster->Raycast(eventData, results); }, raycaster);
        // A raycaster destroyed during its own call leaves hits whose module reference is dead;
        // they are removed before sorting.
        if (!alive) std::erase_if(results, [](const RaycastResult& r) { return !r.module; });
    }
    std::stable_sort(results.begin(), results.end(), &EventSystem::RaycastComparer);
}

bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    const BaseRaycaster* lm = lhs.module.Get();
    const BaseRaycaster* rm = rhs.module.Get();
    if (lm && rm && lm != rm) {
        const Camera* lc = lm->eventCamera();
        const Camera* rc = rm->eventCamera();
        // Cameras decide only when both sides have one, so an overlay canvas, which has none, is
        // compared by the priorities below. There its render order, say 0, beats the INT_MIN of a
        // camera canvas.
        if (lc && rc && lc->depth != rc->depth) return lc->depth > rc->depth;
        if (lm->sortOrderPriority() != rm->sortOrderPriority()) return lm->sortOrderPriority() > rm->sortOrderPriority();
        if (lm->renderOrderPriority() != rm->renderOrderPriority())
            return lm->renderOrderPriority() > rm->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Draw depths count only under a shared root raycaster; otherwise the comparison moves on to
    // distance, where the smaller value wins.
    if (lhs.depth != rhs.depth && lm && rm && lm->rootRaycaster() == rm->rootRaycaster()) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::Reflect(Reflector<EventSystem>& r) {
    r.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace Engine
