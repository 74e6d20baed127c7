/*
 * Runs a chain of callbacks that feeds itself: Wait counts down a random time, Roll draws the
 * chance, PlayNow starts the sound, and PlayDone leads back to Wait. Since a callback can outlive
 * the component, each one goes through a Ref and gives up when it is empty. CanCycle is asked
 * again at every link, so the chain breaks as soon as the component is disabled.
 */
#include "QvTools/Sound/Action/RatePlaySound.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool {

// Start and OnEnable test rateOnEnable the opposite way, so a first enable, where both run, begins
// one cycle and not two.
void RatePlaySound::Start() {
    if (rateOnEnable) return;
    if (playOnFirst) PlayNow();
    else Wait();
}

void RatePlaySound::OnEnable() {
    if (!rateOnEnable) return;
    if (playOnFirst) PlayNow();
    else Wait();
}

void RatePlaySound::OnDisable() {
    StopCounters();
    parms.FadeOut(0.0f);
}

void RatePlaySound::Begin() { Wait(); }

void RatePlaySound::Stop() {
    parms.Stop();
    StopCounters();
}

bool RatePlaySound::CanCycle() const { return isActiveAndEnabled(); }

void RatePlaySound::Wait() {
    if (!CanCycle()) return;
    nextTime = Engine::Random::Range(minTime, maxTime);
    timeParam = 0.0f;
    // The count is registered under this, which is how StopCounters finds it again.
    _StaticQvTimeCount::DoQvTimeCount(
        this, nextTime,
        [self = Engine::Ref<RatePlaySound>(this)](float cur, float sum) {
            RatePlaySound* me = self.Get();
            if (!me) return;
            me->timeParam = cur;
            me->nextTime = sum;
            if (cur == sum) me->Roll();
        },
        true, true);
}

void RatePlaySound::Roll() {
    if (!CanCycle()) return;
    if (QvTools::OddsByFloat(playRate)) {
        PlayNow();
        return;
    }
    // From the next frame, so that a wait of 0 cannot spin within one frame.
    QvExtension::LaunchAfterEndOfFrame(this, [self = Engine::Ref<RatePlaySound>(this), cycle = m_cycle] {
        // The cycle number taken at the miss must still match: scheduled at 3, a Stop makes it 4
        // and this wait is dropped.
        if (RatePlaySound* me = self.Get(); me && me->m_cycle == cycle) me->Wait();
    });
}

void RatePlaySound::PlayNow() {
    parms.Play([self = Engine::Ref<RatePlaySound>(this)] {
        if (RatePlaySound* me = self.Get()) me->PlayDone();
    });
    OnPlaySound();
    if (Engine::RectTransform* rect = convertFollow.Get()) parms.SetPosition(rect);
}

void RatePlaySound::PlayDone() {
    // A play stopped by disabling must not start the next wait.
    if (CanCycle()) Wait();
    // Runs even when CanCycle was false, so a subclass hears of the finished play although no wait
    // follows.
    OnPlayDone();
}

void RatePlaySound::StopCounters() {
    _StaticQvTimeCount::DoStopQvTimeCount(this);
    ++m_cycle;
}

void RatePlaySound::Reflect(Engine::Reflector<RatePlaySound>& r) {
    r.Field("playRate", &RatePlaySound::playRate)
        .Field("minTime", &RatePlaySound::minTime)
        .Field("maxTime", &RatePlaySound::maxTime)
        .Field("playOnFirst", &RatePlaySound::playOnFirst)
        .Field("rateOnEnable", &RatePlaySound::rateOnEnable)
        .Field("convertFollow", &RatePlaySound::convertFollow)
        .Method("Begin", &RatePlaySound::Begin);
}

}  // namespace QvTool
