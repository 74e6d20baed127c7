/*
 * Switches scene objects and interface elements on or off, comparing an object's own flag first;
 * the delayed form makes that comparison when called and hands the change to LaunchAfterTime.
 */
#include "QvTools/Tools/Extension/QvExtensionActive.h"

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool::QvExtension {

void SetActiveSafe(Engine::SceneObject* go, bool isActive) {
    if (go && go->activeSelf() != isActive) go->SetActive(isActive);
}

void SetActive(const Engine::Component* component, bool active) { SetActiveSafe(detail::SceneObjectOf(component), active); }

void SetActive(Engine::SceneObject* go, bool isActive, float delay, bool isIgnoreTime) {
    if (!go || go->activeSelf() == isActive) return;
    // Captures a Ref because a raw pointer would dangle if the object were destroyed during the
    // delay.
    LaunchAfterTime(go, delay, isIgnoreTime, [target = Engine::Ref<Engine::SceneObject>(go), isActive] {
        if (Engine::SceneObject* obj = target.Get()) obj->SetActive(isActive);
    });
}

void SetDiaplay(Engine::VisualElement* visualElement, bool display) {
    if (visualElement) visualElement->style.display = display ? Engine::DisplayStyle::Flex : Engine::DisplayStyle::None;
}

}  // namespace QvTool::QvExtension
