/*
 * Starts one tween of a selectable kind on a target, and copies, saves and loads that setup. The
 * params object does the actual start: Play hands it the target, the record and a finish handler,
 * then keeps the returned tweener in curTween. PlayForward and PlayReverse go through Play and
 * then hang their callback on that tweener. E_Refresh, Copy and FromJson set tweenType and
 * playParams together, because the kind decides the class of the params.
 */
#include "QvTools/Tween/Runtime/QvTweenPlayer.h"

#include <optional>
#include <typeinfo>

#include "Engine/Core/Debug.h"
#include "Engine/Core/EnumTraits.h"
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
    // Compares the classes of the objects, not tweenType, so a caller that has already written the
    // new kind into tweenType still gets the switch.
    if (playParams && fresh && typeid(*playParams) == typeid(*fresh)) return false;
    // The constructor's first fill finds playParams empty, so it logs nothing.
    if (playParams && fresh)
        Engine::Debug::Log(ClassName(*playParams) + " -> switch type -> " + ClassName(*fresh) + "\nCurType is " +
                           std::string(Engine::EnumName(toType)));
    tweenType = toType;
    // For a kind without a class this stores nullptr, and Play then returns early.
    playParams = std::move(fresh);
    return true;
}

void QvTweenPlayer::Play(const QvTweenParams& record) {
    Engine::Transform* target = tweenTarget.Get();
    if (!target || !playParams) return;
    if (QvTweener* old = curTween.Get()) Engine::Destroy(old);
    // Shows a target again that an earlier run with deactiveOnFinish has hidden.
    if (!target->sceneObject()->activeSelf()) target->sceneObject()->SetActive(true);
    // The tween may outlive this player (it sits on the target), so the handler holds no `this`.
    auto onFinish = [target = tweenTarget, deactive = deactiveOnFinish] {
        // The target is tested again because it may have been destroyed while the tween ran.
        if (deactive && target) target->sceneObject()->SetActive(false);
    };
    // A null result empties curTween, so PlayForward and PlayReverse then add no listener and act
    // is never called.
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

namespace Engine {

using QvTool::QvTweenPlayer;
using QvTool::QvTweenType;

void FieldTraits<QvTweenPlayer>::Copy(QvTweenPlayer& dst, const QvTweenPlayer& src, const RefRemap& remap) {
    FieldTraits<Ref<Transform>>::Copy(dst.tweenTarget, src.tweenTarget, remap);
    dst.tweenType = src.tweenType;
    // Cloned rather than shared, so editing one player's values leaves the other's alone.
    dst.playParams = src.playParams ? src.playParams->Clone(remap) : nullptr;
    dst.deactiveOnFinish = src.deactiveOnFinish;
    // The running tweener stays with the source; if it were shared, the copy's next Play would
    // destroy it.
    dst.curTween = nullptr;
}

void FieldTraits<QvTweenPlayer>::ToJson(const QvTweenPlayer& value, nlohmann::json& out) {
    out = nlohmann::json::object();
    FieldTraits<Ref<Transform>>::ToJson(value.tweenTarget, out["tweenTarget"]);
    out["tweenType"] = std::string(EnumName(value.tweenType));
    if (value.playParams) value.playParams->ToJson(out["playParams"]);
    out["deactiveOnFinish"] = value.deactiveOnFinish;
}

namespace {

// Accepts a name or a number, so "ScaleTo" and 2 both give ScaleTo. `type` is written only on
// success.
bool ReadType(QvTweenType& type, const nlohmann::json& in, std::string& error) {
    if (in.is_string()) {
        const std::optional<QvTweenType> named = EnumFromName<QvTweenType>(in.get<std::string>());
        if (!named) return error = "unknown tween type '" + in.get<std::string>() + "'", false;
        type = *named;
        return true;
    }
    QvTweenType number = type;
    if (!FieldTraits<QvTweenType>::FromJson(number, in, error)) return false;
    if (EnumName(number).empty()) return error = "unknown tween type " + std::to_string(static_cast<int>(number)), false;
    type = number;
    return true;
}

}  // namespace

bool FieldTraits<QvTweenPlayer>::FromJson(QvTweenPlayer& value, const nlohmann::json& in, std::string& error) {
    if (!in.is_object()) return error = FieldJson::Expected("an object", in), false;
    bool ok = true;
    // Keeps the first error only; reading goes on after it.
    auto fail = [&](const std::string& key, const std::string& message) {
        if (ok) error = FieldJson::Nested("." + key, message);
        ok = false;
    };
    // The kind first: it decides the class the parameters are read as.
    if (auto it = in.find("tweenType"); it != in.end()) {
        QvTweenType type = value.tweenType;
        std::string typeError;
        if (!ReadType(type, *it, typeError)) fail("tweenType", typeError);
        else if (!value.playParams || value.playParams->type() != type) {
            // Reached only when the kind changes: the old values are dropped for a new object's
            // defaults. With the same kind the object stays, so fields missing from the JSON keep
            // their values.
            value.tweenType = type;
            value.playParams = QvTool::QvTweenPlayParams::GetParams(type);
        }
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        std::string fieldError;
        // Already handled above. A default nlohmann::json object iterates in key order, so this
        // loop meets "playParams" before "tweenType".
        if (key == "tweenType") continue;
        if (key == "tweenTarget") {
            if (!FieldTraits<Ref<Transform>>::FromJson(value.tweenTarget, it.value(), fieldError)) fail(key, fieldError);
        } else if (key == "deactiveOnFinish") {
            if (!FieldTraits<bool>::FromJson(value.deactiveOnFinish, it.value(), fieldError)) fail(key, fieldError);
        } else if (key == "playParams") {
            if (value.playParams && !value.playParams->FromJson(it.value(), fieldError)) fail(key, fieldError);
        } else {
            fail(key, "unknown field");
        }
    }
    return ok;
}

}  // namespace Engine
