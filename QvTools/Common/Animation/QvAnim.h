#pragma once
// QvAnim: plays a default state of an animator when started or enabled, with an optional random
// start time and speed, and relays the clip events "AnimEvent" and "AnimExtraEvent".
//
// Started with playOnStart: stops the animator's playback, then plays defaultAnimName (from a
// random normalized time with randomNormalizedOnStart); then with setSpeedOnStart sets the speed.
// Enabled with playOnEnable: PlayDefault. Playing needs the object's own active flag; the state is
// looked for on every layer. Main thread only.

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class QvAnim : public Engine::Behaviour {
    ENGINE_TYPE(QvAnim, "QvTool.QvAnim", Engine::Behaviour)
public:
    Engine::Ref<Engine::Animator> anim;
    std::string defaultAnimName;
    bool playOnStart = false;
    bool randomNormalizedOnStart = false;
    bool playOnEnable = false;
    bool setSpeedOnStart = false;
    float animSpeed = 1.0f;
    Engine::EventList<> onAnimEvent;
    Engine::EventList<> onAnimEventExtra;

    /// Play(defaultAnimName) when the object is active itself and the name is not empty.
    void PlayDefault();
    /// Plays the state on the first layer that has it from normalized time 0.
    void Play(const std::string& name);
    /// The same from a uniform random normalized time in 0..1.
    void PlayRandomNormalizedTime(const std::string& name);
    /// The animator's speed becomes animSpeed.
    void SetSpeed();
    void SetPlayOnEnable(bool b) { playOnEnable = b; }
    void AnimEvent() { onAnimEvent.Invoke(); }
    void AnimExtraEvent() { onAnimEventExtra.Invoke(); }

    /// The editor default: the object's own animator when none is set, and defaultAnimName from the
    /// first clip playing on layer 0.
    void Reset();

    /// Every field above; methods "PlayDefault", "Play", "PlayRandomNormalizedTime", "SetSpeed",
    /// "SetPlayOnEnable", "AnimEvent", "AnimExtraEvent".
    static void Reflect(Engine::Reflector<QvAnim>& r);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void PlayAt(const std::string& name, float normalizedTime);
};

}  // namespace QvTool
