#pragma once
// TweenTransform: blends its target transform from the pose of `from` (or, without one, the pose
// the target had at the first update) to the pose of `to`, and optionally moves it under `to` when
// the factor reaches exactly 1 (TweenTransformPose). Without `to` it changes nothing.

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweener1.h"
#include "QvTools/Tween/Runtime/TweenTransformPose.h"

namespace QvTool {

class TweenTransform : public QvTweener1<Engine::Transform> {
    ENGINE_TYPE(TweenTransform, "QvTool.TweenTransform", QvTweener1<Engine::Transform>)
public:
    Engine::Ref<Engine::Transform> from;
    Engine::Ref<Engine::Transform> to;
    /// Move the target under `to` (keeping its world pose) at factor 1.
    bool parentWhenFinished = false;

    /// The captured transform and start pose.
    const TweenTransformPose& pose() const { return m_pose; }

    /// Fields "from", "to", "parentWhenFinished".
    static void Reflect(Engine::Reflector<TweenTransform>& r);

protected:
    void OnUpdate(float factor) override;

private:
    TweenTransformPose m_pose;
};

}  // namespace QvTool
