/*
 * Holds two continuations between Init and the player's choice; both endings pass through End, so
 * one offer runs at most one of them.
 */
#include "Script/UIPanel/UIRevivePanel.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Script/AD/AdManager.h"

namespace Rulo {

void UIRevivePanel::Init(std::function<void()> revive, std::function<void()> close) {
    onRevive = std::move(revive);
    onClose = std::move(close);
    sceneObject()->SetActive(true);
    Engine::Debug::Log("UIRevivePanel shown", this);
}

void UIRevivePanel::OnClickRevive() {
    // Empty once the offer has ended, so a late tap starts no video.
    if (!onRevive) return;
    QvSystem::AdManager* ads = QvSystem::AdManager::instance();
    if (!ads) return;
    ads->ShowReward(
        "",
        [self = Engine::Ref<UIRevivePanel>(this)] {
            if (self) self->OnRewardDone();
        },
        nullptr, nullptr);
}

std::function<void()> UIRevivePanel::End(std::function<void()> UIRevivePanel::*which) {
    // Moved out, and both members cleared, before the caller runs it: the continuation may call
    // Init again without its new pair being wiped, and a second ending finds nothing to run.
    std::function<void()> run = std::move(this->*which);
    onRevive = nullptr;
    onClose = nullptr;
    sceneObject()->SetActive(false);
    return run;
}

void UIRevivePanel::OnRewardDone() {
    if (auto revive = End(&UIRevivePanel::onRevive)) revive();
}

void UIRevivePanel::OnClickClose() {
    if (auto close = End(&UIRevivePanel::onClose)) close();
}

void UIRevivePanel::Reflect(Engine::Reflector<UIRevivePanel>& r) {
    r.Method("OnClickRevive", &UIRevivePanel::OnClickRevive).Method("OnClickClose", &UIRevivePanel::OnClickClose);
}

}  // namespace Rulo
