#pragma once
// QvTweenPlayer: one tween of a chosen kind on a target, played forwards or backwards. It owns at
// most one tweener: a new play destroys the previous one first. A new player plays MoveTo.
// Play without a live target or without a params object does nothing. Main thread only.
//
// In object files a player is an object whose "playParams" are read as the class of "tweenType"
// (its name or its number); keys left out keep their defaults:
//
//     "tween": {"tweenTarget": {"ref": "Panel"}, "tweenType": "ScaleTo",
//               "playParams": {"toScale": [2, 2, 1]}, "deactiveOnFinish": true}
//
// A copy (Instantiate) copies the kind and its values, references remapped into the clone, and
// starts with no current tweener.

#include <functional>
#include <memory>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Runtime/QvTweenPlayParams.h"

namespace QvTool {

class QvTweenPlayer {
public:
    QvTweenPlayer() { E_Refresh(tweenType); }

    Engine::Ref<Engine::Transform> tweenTarget;
    QvTweenType tweenType = QvTweenType::MoveTo;
    std::unique_ptr<QvTweenPlayParams> playParams;
    /// Deactivate the target's object when the tween finishes (read when a play starts).
    bool deactiveOnFinish = false;
    Engine::Ref<QvTweener> curTween;

    /// Takes a params object of `toType`'s class; false (the old object and its values kept) when
    /// it holds one already. Switching logs "<old> -> switch type -> <new>\nCurType is <name>".
    bool E_Refresh(QvTweenType toType);
    /// The params object as its class (nullptr when it is another).
    template <class T>
    T* params() const {
        return dynamic_cast<T*>(playParams.get());
    }

    /// Destroys the previous tweener, activates the target's object and starts the tween.
    void Play(const QvTweenParams& record);
    /// Play, then `act` on the tweener's onForwardFinished.
    void PlayForward(const QvTweenParams& record, std::function<void()> act);
    /// Play, then jump to the end value and play back (RePlayReverse); `act` on onReverseFinished.
    void PlayReverse(const QvTweenParams& record, std::function<void()> act);
};

}  // namespace QvTool

namespace Engine {

template <>
struct FieldTraits<QvTool::QvTweenPlayer> {
    static void Copy(QvTool::QvTweenPlayer& dst, const QvTool::QvTweenPlayer& src, const RefRemap& remap);
    static void ToJson(const QvTool::QvTweenPlayer& value, nlohmann::json& out);
    /// An unknown "tweenType" or key is an error; the other keys still read.
    static bool FromJson(QvTool::QvTweenPlayer& value, const nlohmann::json& in, std::string& error);
};

}  // namespace Engine
