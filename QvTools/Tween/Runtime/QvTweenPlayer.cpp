#include "QvTools/Tween/Runtime/QvTweenPlayer.h"

#include <typeinfo>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {
namespace {

/// The class's name as the tools show it.
std::string ClassName(const QvTweenPlayParams& params) {
    return "QvTool.QvTweenPlayParams" + std::string(Engine::EnumName(params.type()));
}

}  // namespace

bool QvTweenPlayer::E_Refresh(QvTweenType toType) {
    std::unique_ptr<QvTweenPlayParams> fresh = QvTweenPlayParams::GetParams(toType);
    if (playParams && fresh && typeid(*playParams) == typeid(*fresh)) return false;
    if (playParams && fresh)
        Engine::Debug::Log(ClassName(*playParams) + " -> switch type -> " + ClassName(*fresh) + "\nCurType is " +
                           std::string(Engine::EnumName(toType)));
    tweenType = toType;
    playParams = std::move(fresh);
    return true;
}

void QvTweenPlayer::Play(const QvTweenParams& record) {
    Engine::Transform* target = tweenTarget.Get();
    if (!target || !playParams) return;
    if (QvTweener* old = curTween.Get()) Engine::Destroy(old);
    if (!target->sceneObject()->activeSelf()) target->sceneObject()->SetActive(true);
    // The tween may outlive this player (it sits on the target), so the handler holds no `this`.
    auto onFinish = [target = tweenTarget, deactive = deactiveOnFinish] {
        if (deactive && target) target->sceneObject()->SetActive(false);
    };
    curTween = Engine::Ref<QvTweener>(playParams->Play(target, record, onFinish));
}

void QvTweenPlayer::PlayForward(const QvTweenParams& record, std::function<void()> act) {
    Play(record);
    if (QvTweener* tween = curTween.Get()) tween->onForwardFinished.AddListener(std::move(act));
}

void QvTweenPlayer::PlayReverse(const QvTweenParams& record, std::function<void()> act) {
    Play(record);
    if (QvTweener* tween = curTween.Get()) {
        // Attached first: a zero-duration pass ends inside RePlayReverse.
        tween->onReverseFinished.AddListener(std::move(act));
        tween->RePlayReverse();
    }
}

}  // namespace QvTool
