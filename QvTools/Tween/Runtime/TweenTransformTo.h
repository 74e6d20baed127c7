#pragma once
// TweenTransformTo: blends its own transform to the pose of `to` from the pose it had at the first
// update (TweenTransformPose). `from`, taken when it starts from the stored value, is normally none;
// when set, the blend starts from that transform's live pose instead. Without `to` it changes nothing.

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweener1.h"
#include "QvTools/Tween/Runtime/TweenTransformPose.h"

namespace QvTool {

class TweenTransformTo : public QvTweener1<Engine::Transform> {
    ENGINE_TYPE(TweenTransformTo, "QvTool.TweenTransformTo", QvTweener1<Engine::Transform>)
public:
    Engine::Ref<Engine::Transform> to;
    bool parentWhenFinished = false;

    Engine::Transform* from() const { return mFrom.Get(); }
    void SetFrom(Engine::Transform* v) { mFrom = Engine::Ref<Engine::Transform>(v); }
    Engine::Transform* value() const { return mValue.Get(); }
    void SetValue(Engine::Transform* v) { mValue = Engine::Ref<Engine::Transform>(v); }

    const TweenTransformPose& pose() const { return m_pose; }

    /// Fields "to", "parentWhenFinished".
    static void Reflect(Engine::Reflector<TweenTransformTo>& r);

protected:
    void Start() override;
    void OnUpdate(float factor) override;

private:
    Engine::Ref<Engine::Transform> mFrom;
    Engine::Ref<Engine::Transform> mValue;
    TweenTransformPose m_pose;
};

}  // namespace QvTool
