#pragma once
// AnimatorRandomWaitPlay: plays its state after a random pause of `minTime` to `maxTime` seconds of
// game time, again and again while `isRepeat` holds.
//
// Enabling with a state name schedules DoPlay (a delayed call by name); DoPlay plays the state and,
// with `isRepeat`, schedules itself again with a new pause. Disabling with `isRepeat` cancels what
// is pending. Main thread only.

#include "QvTools/Common/Animation/QvAnimatorPlayer.h"

namespace QvTool {

class AnimatorRandomWaitPlay : public QvAnimatorPlayer {
    ENGINE_TYPE(AnimatorRandomWaitPlay, "QvTool.AnimatorRandomWaitPlay", QvAnimatorPlayer)
public:
    bool isRepeat = true;
    float minTime = 1.0f;
    float maxTime = 6.0f;

    void DoPlay();

    /// Fields "isRepeat", "minTime", "maxTime"; method "DoPlay".
    static void Reflect(Engine::Reflector<AnimatorRandomWaitPlay>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Schedule();
};

}  // namespace QvTool
