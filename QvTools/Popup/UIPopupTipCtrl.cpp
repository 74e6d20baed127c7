/*
 * Takes texts from static calls into a queue and lets Update() move at most one per frame from
 * there to a view. ShowTip() only queues on `instance`, which Awake() sets; Start() builds the
 * ring that multiple mode walks with `curIndex`, and `preShowTime` spaces the texts.
 */
#include "QvTools/Popup/UIPopupTipCtrl.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool {

void UIPopupTipCtrl::Reflect(Engine::Reflector<UIPopupTipCtrl>& r) {
    r.Field("item", &UIPopupTipCtrl::item)
        .Field("allowMutiple", &UIPopupTipCtrl::allowMutiple)
        .Field("maxItemCount", &UIPopupTipCtrl::maxItemCount)
        .Field("tipInterval", &UIPopupTipCtrl::tipInterval)
        .Field("isRealTime", &UIPopupTipCtrl::isRealTime)
        .Field("dontDestroy", &UIPopupTipCtrl::dontDestroy);
}

void UIPopupTipCtrl::Awake() {
    instance = this;
    if (dontDestroy) Engine::SceneManager::DontDestroyOnLoad(this);
}

void UIPopupTipCtrl::Start() { InitMutiple(); }

void UIPopupTipCtrl::InitMutiple() {
    items.clear();
    if (!item) return;
    // `item` itself fills slot 0, so the loop starts at 1: a `maxItemCount` of 3 makes two clones,
    // and 1 or less makes none.
    items.emplace_back(item);
    for (int i = 1; i < maxItemCount; ++i) {
        UIPopupTipItem* view = QvExtension::Clone(item.Get(), true, true);
        if (!view) continue;
        if (view->anim) view->anim->StopPlayback();
        view->SetReadTime(isRealTime);
        items.emplace_back(view);
    }
}

float UIPopupTipCtrl::CurTime() const {
    return isRealTime ? static_cast<float>(Engine::Time::realtimeSinceStartup) : Engine::Time::time;
}

void UIPopupTipCtrl::Update() {
    if (waitTips.empty()) return;
    // Multiple mode waits strictly longer than the interval: after a text at 10.0 with an interval
    // of 0.5, the next still waits at 10.5.
    if (allowMutiple && !(CurTime() - preShowTime > tipInterval)) return;
    _ShowTip();
}

void UIPopupTipCtrl::_ShowTip() {
    if (UIPopupTipItem* view = GetCurrentItem()) view->ShowTip(waitTips.front());
    // The text leaves the queue even when there is no view to show it, so a missing `item` does
    // not block the queue.
    waitTips.pop_front();
    preShowTime = CurTime();
}

UIPopupTipItem* UIPopupTipCtrl::GetCurrentItem() {
    if (!allowMutiple || items.empty()) return item.Get();
    // Checked before the read too, since `curIndex` and `items` are public and may have changed;
    // three views are used as 0, 1, 2, 0.
    if (curIndex >= static_cast<int>(items.size())) curIndex = 0;
    UIPopupTipItem* view = items[curIndex].Get();
    if (++curIndex >= static_cast<int>(items.size())) curIndex = 0;
    return view;
}

void UIPopupTipCtrl::ShowTip(const std::string& tip) {
    if (!instance) {
        Engine::Debug::Log(std::string(StaticType().name) + "- Debug To -" + tip);
        return;
    }
    instance->waitTips.push_back(tip);
}

void UIPopupTipCtrl::SetMutiple(bool enableMut) {
    if (!instance) {
        Engine::Debug::LogWarning("Popup Tip Not Found");
        return;
    }
    instance->allowMutiple = enableMut;
}

float UIPopupTipCtrl::TipInterval() { return instance ? instance->tipInterval : 0.0f; }

void UIPopupTipCtrl::SetTipInterval(float value) {
    if (instance) instance->tipInterval = value;
}

}  // namespace QvTool
