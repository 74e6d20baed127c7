/*
 * Makes several inner controls act as one selectable row. At creation each inner control is set to
 * pass its presses on to this object's selection; after that, the events the selected row receives
 * are forwarded to the control that fits: the main button, the slider or one of the arrows.
 */
#include "QvTools/Common/Input/Selected/OnSelectedGroup.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Events/AxisEventData.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void OnSelectedGroup::OnCreate() {
    // Unset references need no check here, as AddSelectTargetCom() ignores nullptr.
    AddSelectTargetCom(btnClick.Get());
    AddSelectTargetCom(leftClick.Get());
    AddSelectTargetCom(rightClick.Get());
    AddSelectTargetCom(sldMover.Get());
}

void OnSelectedGroup::OnPointerClick(Engine::PointerEventData& eventData) {
    if (btnClick) QvExtension::OnPointerClickHandle(btnClick->sceneObject(), eventData);
}

void OnSelectedGroup::OnSubmit(Engine::BaseEventData& eventData) {
    if (btnClick) QvExtension::OnSubmitHandle(btnClick->sceneObject(), eventData);
}

void OnSelectedGroup::OnMove(Engine::AxisEventData& eventData) {
    if (sldMover) {
        // The value is compared around the call because a move need not change it; the sound then
        // stays silent.
        const float before = sldMover->value();
        sldMover->OnMove(eventData);
        if (sldMover->value() != before) soundOnInput.Play();
        // Returns even when the value did not change, so with a slider set the arrow buttons are
        // never clicked by a move.
        return;
    }
    Engine::Button* picked = nullptr;
    if (eventData.moveDir == Engine::MoveDirection::Right) picked = rightClick.Get();
    else if (eventData.moveDir == Engine::MoveDirection::Left) picked = leftClick.Get();
    // Up and down leave picked null, as does a missing arrow button, so neither plays the sound
    // nor clicks.
    if (!picked) return;
    soundOnInput.Play();
    Engine::PointerEventData click(Engine::EventSystem::current());
    // The click carries the position of the group, not that of the picked arrow.
    const Engine::Vector3 at = transform()->position();
    click.position = {at.x, at.y};
    QvExtension::OnPointerClickHandle(picked->sceneObject(), click);
}

void OnSelectedGroup::Reflect(Engine::Reflector<OnSelectedGroup>& r) {
    r.Field("btnClick", &OnSelectedGroup::btnClick)
        .Field("leftClick", &OnSelectedGroup::leftClick)
        .Field("rightClick", &OnSelectedGroup::rightClick)
        .Field("sldMover", &OnSelectedGroup::sldMover)
        .Field("soundOnInput", &OnSelectedGroup::soundOnInput);
}

}  // namespace QvTool
