#pragma once
// RatePlaySound: plays its description now and then while it is enabled and its object active.
//
// The cycle: wait a random time of `minTime` to `maxTime` seconds (both included) on the toolkit
// clock, then roll a `playRate` percent chance; a hit plays the description, a miss waits again
// (from the next frame). When the play finishes, it waits again. The cycle begins when the
// component starts (or on every enable with `rateOnEnable`), with a play at once when
// `playOnFirst`, and through Begin(). Disabling the component ends the cycle for good (until it
// is begun again) and fades its sound out; a play that finishes while it is disabled starts
// nothing. A play that yields no player (missing clip) ends the cycle too. Main thread only.

#include "Engine/Core/Ref.h"
#include "QvTools/Sound/Action/SoundSimpleBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace QvTool {

class RatePlaySound : public SoundSimpleBehaviour {
    ENGINE_TYPE(RatePlaySound, "QvTool.RatePlaySound", SoundSimpleBehaviour)
public:
    /// Chance in percent of a play after each wait (0 or less never, 100 or more always).
    float playRate = 35.0f;
    float minTime = 2.0f;
    float maxTime = 8.0f;
    bool playOnFirst = true;
    bool rateOnEnable = false;
    /// When set, each play moves the sound to this interface element's point.
    Engine::Ref<Engine::RectTransform> convertFollow;
    /// Elapsed and total of the current wait.
    float timeParam = 0.0f;
    float nextTime = 0.0f;

    /// Starts a wait (for editor-bound events); nothing while not active and enabled.
    void Begin();
    /// parms.Stop() and ends the current wait.
    void Stop() override;

    /// Fields "playRate", "minTime", "maxTime", "playOnFirst", "rateOnEnable", "convertFollow";
    /// method "Begin".
    static void Reflect(Engine::Reflector<RatePlaySound>& r);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Called right after each play starts.
    virtual void OnPlaySound() {}
    /// Called when a play has finished (after the next wait was started).
    virtual void OnPlayDone() {}

private:
    /// True while the cycle may go on: enabled and active in the hierarchy.
    bool CanCycle() const;
    void Wait();
    void Roll();
    void PlayNow();
    void PlayDone();
    void StopCounters();

    /// Bumped whenever the cycle ends, so that a wait scheduled for the next frame is dropped.
    unsigned m_cycle = 0;
};

}  // namespace QvTool
