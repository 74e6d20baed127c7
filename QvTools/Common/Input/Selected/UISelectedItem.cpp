/*
 * Moves one highlight object around the hierarchy by reparenting it to whatever is selected.
 * SetSelectTarget() changes the selection and then calls SetToTarget(), which records the home
 * parent before the first move; DoDisable() uses that record to bring the highlight home and hide
 * it.
 */
#include "QvTools/Common/Input/Selected/UISelectedItem.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

bool UISelectedItem::IsEnableSelected() { return InputDeviceManager::IsGamePad(); }

void UISelectedItem::Init() {
    // Only an empty reference is filled, so a parent assigned beforehand is kept and later calls
    // do not replace it with a target.
    if (!defaultParent) defaultParent = transform()->parent();
}

void UISelectedItem::SetSelectTarget(Engine::SceneObject* target) {
    if (!target || !IsEnableSelected()) return;
    QvExtension::SetToSelection(target);
    SetToTarget(target);
}

void UISelectedItem::SetSelectTarget(Engine::Component* target) { SetSelectTarget(target ? target->sceneObject() : nullptr); }

void UISelectedItem::SetToTarget(Engine::SceneObject* target) {
    // Must come before SetParent(), after which the original parent could no longer be read from
    // the transform.
    Init();
    if (!target || !IsEnableSelected()) return;
    Engine::Transform* self = transform();
    self->SetParent(target->transform(), false);
    // The local values are set after the reparenting because they are relative to the new parent:
    // zero now means the target's origin.
    self->SetLocalPosition(Engine::Vector3::zero());
    self->SetLocalRotation(Engine::Quaternion::identity());
    self->SetLocalScale(Engine::Vector3::one());
    sceneObject()->SetActive(true);
}

void UISelectedItem::SetToTarget(Engine::Component* target) { SetToTarget(target ? target->sceneObject() : nullptr); }

void UISelectedItem::DoDisable() {
    // With no default parent the item stays where it is and is only deactivated.
    if (defaultParent) transform()->SetParent(defaultParent.Get(), false);
    sceneObject()->SetActive(false);
}

void UISelectedItem::Reflect(Engine::Reflector<UISelectedItem>& r) { r.Field("defaultParent", &UISelectedItem::defaultParent); }

}  // namespace QvTool
