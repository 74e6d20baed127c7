/*
 * Runs a number token through its appearance, its flight to a cell and its fall. Refresh stores
 * the number that a later FlyToTarget writes into the cell on landing, and Bear undoes the offset
 * and tilt left by a fall or flight. Both movements end in callbacks that hold Refs, so a
 * destroyed token is skipped.
 */
#include "Script/GamePlay/RuloTarget.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "QvTools/Tween/Runtime/QvTweenExtension.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/GamePlay/RuloItem.h"

namespace Rulo {

namespace {
constexpr float kFallDistance = 1500.0f;
constexpr float kFallTime = 0.6f;
constexpr float kFallTilt = 20.0f;
}  // namespace

void RuloTarget::Refresh(int num) {
    lastNum = num;
    if (txtNum) txtNum->SetText(std::to_string(num));
    onRefresh.Invoke(num);
    Bear();
    // Only logs: the refresh has already been done and the flight goes on.
    if (isFlying) Engine::Debug::Log("飞行的时候调用了Refresh，检查代码重复调用", this);
}

void RuloTarget::Bear() {
    RuloCtrl::PlaySound("hintShow", 1.0f);
    if (tAniParent) {
        tAniParent->SetLocalPosition(Engine::Vector3::zero());
        tAniParent->SetLocalEulerAngles(Engine::Vector3::zero());
    }
    PlayAnim("bear");
}

void RuloTarget::PlayAnim(std::string_view name) {
    if (animator && animator->sceneObject()->activeInHierarchy()) animator->Play(name, 0, 0.0f);
}

void RuloTarget::FlyToTarget(RuloItem* item, float flyTime, const std::string& soundName,
                             std::function<bool()> landed) {
    isFlying = true;
    auto arrive = [self = Engine::Ref<RuloTarget>(this), target = Engine::Ref<RuloItem>(item), soundName,
                   landed = std::move(landed)] {
        if (!self) return;
        // The target must still exist before landed is asked; when either fails, nothing is
        // written to the cell.
        if (target && (!landed || landed())) {
            // lastNum is read on arrival, so a Refresh during the flight changes the number that
            // lands.
            target->SetNumber(self->lastNum);
            target->PlayAnim("bear");
            RuloCtrl::PlaySound(soundName, 1.0f);
        }
        self->PlayAnim("default");
        self->isFlying = false;
    };
    // Without a moving part the landing happens at once; without an item the token only rests.
    if (!tAniParent || !item) {
        arrive();
        return;
    }
    if (!QvTool::QvTweenExtension::QvSlerpMoveTo2D(tAniParent.Get(), item->transform()->position(), flyTime, arrive))
        arrive();
}

void RuloTarget::FallDown() {
    if (!tAniParent) {
        OnFallDownDone();
        return;
    }
    Engine::Transform* t = tAniParent.Get();
    // Relative to the current local position: from y 0 it falls to -1500.
    const Engine::Vector3 to = t->localPosition() - Engine::Vector3(0.0f, kFallDistance, 0.0f);
    QvTool::QvTweenExtension::QvMoveTo(t, to, kFallTime, 0.0f, false, QvTool::QvCurveType::QuadEaseIn,
                                       [self = Engine::Ref<RuloTarget>(this)] {
                                           if (self) self->OnFallDownDone();
                                       });
    // Only z is replaced, and only the move reports the end of the fall; both tweens take 0.6 s.
    Engine::Vector3 angles = t->localEulerAngles();
    angles.z = Engine::Random::Range(-kFallTilt, kFallTilt);
    QvTool::QvTweenExtension::QvRotateTo(t, angles, kFallTime, QvTool::QvCurveType::Linear, 0.0f, false);
}

void RuloTarget::OnFallDownDone() {
    // The callback is kept after the call, so it runs again on the next fall unless replaced.
    if (curFalldownCB) curFalldownCB();
}

void RuloTarget::Reflect(Engine::Reflector<RuloTarget>& r) {
    r.Field("tAniParent", &RuloTarget::tAniParent)
        .Field("animator", &RuloTarget::animator)
        .Field("txtNum", &RuloTarget::txtNum)
        .Field("onRefresh", &RuloTarget::onRefresh);
}

}  // namespace Rulo
