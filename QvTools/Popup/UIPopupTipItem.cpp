/*
 * Drives one toast view for UIPopupTipCtrl by writing its text and restarting its animation.
 */
#include "QvTools/Popup/UIPopupTipItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Reflector.h"
#include "Engine/UI/Text.h"

namespace QvTool {

void UIPopupTipItem::Reflect(Engine::Reflector<UIPopupTipItem>& r) {
    r.Field("txtTip", &UIPopupTipItem::txtTip).Field("anim", &UIPopupTipItem::anim).Field("clipName", &UIPopupTipItem::clipName);
}

void UIPopupTipItem::ShowTip(const std::string& tip) {
    if (txtTip) txtTip->SetText(tip);
    // The start time of 0 restarts the state even while it is playing, so a view reused for a new
    // text shows the full animation again.
    if (anim) anim->Play(clipName, 0, 0.0f);
}

void UIPopupTipItem::StopTip() {
    if (anim) anim->StopPlayback();
}

void UIPopupTipItem::SetReadTime(bool isRealTime) {
    if (anim) anim->updateMode = isRealTime ? Engine::AnimatorUpdateMode::UnscaledTime : Engine::AnimatorUpdateMode::Normal;
}

}  // namespace QvTool
