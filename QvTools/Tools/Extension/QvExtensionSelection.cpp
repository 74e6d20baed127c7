/*
 * Changes what the current event system has selected and sends click and submit events straight to
 * an object's handlers. The event system is looked up on every call and not kept here. Forms that
 * get a behaviour or no event data build what is missing, then pass on to the overload that does
 * the work.
 */
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Platform/Application.h"

namespace QvTool::QvExtension {

void SetSelectionToNull() {
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    if (platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer) return;
    if (Engine::EventSystem* system = Engine::EventSystem::current()) system->SetSelectedGameObject(nullptr);
}

void SetToSelection(Engine::SceneObject* go) {
    Engine::EventSystem* system = Engine::EventSystem::current();
    if (!system) return;
    // On Android and iPhone players the clearing call returns early, so there the same object is
    // just set again with no empty selection in between. A null object leaves the current
    // selection alone.
    if (go && system->currentSelectedGameObject() == go) SetSelectionToNull();
    if (go) system->SetSelectedGameObject(go);
}

void SetToSelection(const Engine::Behaviour* behaviour) {
    if (behaviour) SetToSelection(behaviour->sceneObject());
}

void OnPointerClickHandle(Engine::SceneObject* go) {
    if (!go) return;
    // This event data lives on the stack, so a handler must not keep its address after the call
    // returns.
    Engine::PointerEventData eventData(Engine::EventSystem::current());
    OnPointerClickHandle(go, eventData);
}

void OnPointerClickHandle(Engine::SceneObject* go, Engine::PointerEventData& eventData) {
    if (go) Engine::ExecuteEvents::Execute(go, eventData, &Engine::IPointerClickHandler::OnPointerClick);
}

void OnSubmitHandle(Engine::SceneObject* go) {
    if (!go) return;
    Engine::BaseEventData eventData(Engine::EventSystem::current());
    OnSubmitHandle(go, eventData);
}

void OnSubmitHandle(Engine::SceneObject* go, Engine::BaseEventData& eventData) {
    if (go) Engine::ExecuteEvents::Execute(go, eventData, &Engine::ISubmitHandler::OnSubmit);
}

bool IsKeyboard(EditorEventType tp) {
    return tp == EditorEventType::KeyDown || tp == EditorEventType::KeyUp || tp == EditorEventType::ValidateCommand ||
           tp == EditorEventType::ExecuteCommand;
}

bool IsMouse(EditorEventType tp) {
    // Mouse moves and scroll wheel events both give false.
    return tp == EditorEventType::MouseDown || tp == EditorEventType::MouseUp || tp == EditorEventType::MouseDrag;
}

}  // namespace QvTool::QvExtension
