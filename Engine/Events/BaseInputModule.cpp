/*
 * Gives input modules their shared steps: choosing a raycast hit, turning a vector into a
 * direction, and sending enter and exit calls as the pointer moves between objects. Hover state
 * lives in the caller's PointerEventData: pointerEnter is the current target, and hovered lists
 * what was entered and not yet exited.
 */
#include "Engine/Events/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Events/PointerEventData.h"

namespace Engine {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

bool BaseInputModule::ShouldActivateModule() const { return isActiveAndEnabled() && eventSystem(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates)
        if (r.isValid()) return r;
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Compares squares to avoid a root: (0.3, 0.4) gives 0.25, under 0.36 for a dead zone of 0.6,
    // so None.
    if (Vector2(x, y).sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
    // A tie goes to the vertical axis: (0.5, 0.5) is Up.
    if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

SceneObject* BaseInputModule::FindCommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    // Climbing from a upwards makes the first match the deepest shared ancestor.
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->sceneObject();
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter) {
        // Deepest first: the entered object and its ancestors, then anything else still hovered.
        std::vector<Ref<SceneObject>> order;
        for (Transform* t = data.pointerEnter ? data.pointerEnter->transform() : nullptr; t; t = t->parent())
            if (std::find(data.hovered.begin(), data.hovered.end(), Ref<SceneObject>(t->sceneObject())) != data.hovered.end())
                order.emplace_back(t->sceneObject());
        for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it)
            if (std::find(order.begin(), order.end(), *it) == order.end()) order.push_back(*it);
        // Cleared before the handlers run; the calls below use the copy in order.
        data.hovered.clear();
        for (const Ref<SceneObject>& h : order) ExecuteEvents::Execute(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter == newEnterTarget) return;

    // Objects from the common root upwards stay hovered and get no call. Moving from Panel/A to
    // Panel/B exits A and enters B only; with no common root, both chains run to the top.
    SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    if (SceneObject* old = data.pointerEnter.Get()) {
        // The chain is collected first, so a handler that reparents objects cannot change who is
        // called.
        std::vector<Ref<SceneObject>> chain;
        for (Transform* t = old->transform(); t && t->sceneObject() != commonRoot; t = t->parent())
            chain.emplace_back(t->sceneObject());
        for (const Ref<SceneObject>& o : chain) {
            ExecuteEvents::Execute(o.Get(), data, &IPointerExitHandler::OnPointerExit);
            std::erase(data.hovered, o);
        }
    }
    // Set between the two passes: exit handlers still see the old target, enter handlers the new
    // one.
    data.pointerEnter = newEnterTarget;
    std::vector<Ref<SceneObject>> chain;
    for (Transform* t = newEnterTarget->transform(); t && t->sceneObject() != commonRoot; t = t->parent())
        chain.emplace_back(t->sceneObject());
    for (const Ref<SceneObject>& o : chain) {
        ExecuteEvents::Execute(o.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        // The enter handler may have destroyed the object, so the Ref is tested again.
        if (o) data.hovered.push_back(o);
    }
}

// One object is reused, so each call clears the used mark the last event left.
BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!m_baseEventData) m_baseEventData = std::make_unique<BaseEventData>(eventSystem());
    m_baseEventData->Reset();
    return *m_baseEventData;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    if (!m_axisEventData) m_axisEventData = std::make_unique<AxisEventData>(eventSystem());
    m_axisEventData->Reset();
    m_axisEventData->moveVector = Vector2(x, y);
    m_axisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return *m_axisEventData;
}

}  // namespace Engine
