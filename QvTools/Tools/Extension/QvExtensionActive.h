#pragma once
// Activation helpers: change a scene object's own active flag only when it differs, so that no
// redundant enable or disable notices reach its components; and the display switch of retained-mode
// interface elements. A missing object is skipped silently. Main thread only.

#include <ranges>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/VisualElement.h"

namespace QvTool::QvExtension {

/// Sets the object's own active flag when it differs from `isActive`; otherwise does nothing (even
/// when a parent keeps the object inactive in the hierarchy). Nothing for nullptr.
void SetActiveSafe(Engine::SceneObject* go, bool isActive);

/// SetActiveSafe on the component's object (a transform's too). Nothing for nullptr.
void SetActive(const Engine::Component* component, bool active);

/// When the object's own flag differs from `isActive` now, sets it `delay` seconds later
/// (LaunchAfterTime with `isIgnoreTime`: real time when true, else scaled game time), without
/// looking at the flag again then, so toggling it meanwhile does not cancel the change. When the
/// flag already matches, nothing is scheduled. An object destroyed meanwhile is skipped.
void SetActive(Engine::SceneObject* go, bool isActive, float delay, bool isIgnoreTime);

namespace detail {
inline Engine::SceneObject* SceneObjectOf(Engine::SceneObject* go) { return go; }
inline Engine::SceneObject* SceneObjectOf(const Engine::Component* component) {
    return component ? component->sceneObject() : nullptr;
}
template <class T>
Engine::SceneObject* SceneObjectOf(const Engine::Ref<T>& ref) {
    return SceneObjectOf(ref.Get());
}
}  // namespace detail

/// SetActiveSafe on every element of a list of scene objects or components (pointers or Refs);
/// null and dead elements are skipped, an empty list does nothing.
template <std::ranges::input_range List>
    requires requires(std::ranges::range_reference_t<const List> item) { detail::SceneObjectOf(item); }
void SetActive(const List& items, bool active) {
    for (const auto& item : items) SetActiveSafe(detail::SceneObjectOf(item), active);
}

/// Shows the element (display Flex) for true, takes it out (display None) for false. Nothing for
/// nullptr.
void SetDiaplay(Engine::VisualElement* visualElement, bool display);

}  // namespace QvTool::QvExtension
