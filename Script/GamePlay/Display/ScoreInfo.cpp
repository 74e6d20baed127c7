/*
 * Shows either the best or the running score, with scoreType choosing the events' effect. Awake
 * takes the starting value from RuloCtrl and subscribes. A best display then follows changes at
 * once through SetScore, while a current display animates them in OnScoreChange. curScore is the
 * number each count-up starts from, and the slider shares the animated value.
 */
#include "Script/GamePlay/Display/ScoreInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

RuloCtrl* ScoreInfo::Ctrl() { return RuloCtrl::instance(); }

void ScoreInfo::Awake() {
    curScore = 0;
    if (IsCurrent()) {
        // Starting from the running score keeps a continued game from counting up from 0.
        curScore = RuloCtrl::CurScore();
        RuloCtrl::onCurScoreChange.Add(this, &ScoreInfo::OnScoreChange);
        RefreshSlider();
    } else {
        curScore = RuloCtrl::HighestScore();
    }
    RuloCtrl::onHighestScoreChange.Add(this, &ScoreInfo::OnHighestChange);
    SetScore(curScore);
}

void ScoreInfo::OnDestroy() {
    RuloCtrl::onCurScoreChange.Remove(this, &ScoreInfo::OnScoreChange);
    RuloCtrl::onHighestScoreChange.Remove(this, &ScoreInfo::OnHighestChange);
}

void ScoreInfo::SetScore(int score) {
    if (score != 0) {
        if (goScoreParent) goScoreParent->SetActive(true);
        ShowText(score);
    } else if (!IsCurrent() && goScoreParent) {
        goScoreParent->SetActive(false);
    }
}

void ScoreInfo::ShowText(int score) {
    if (txtScore) txtScore->SetText(std::to_string(score));
}

void ScoreInfo::OnHighestChange(int score) {
    // A new best changes the slider's range, so a current display rescales even though its number
    // stays.
    if (IsCurrent()) RefreshSlider();
    else SetScore(score);
}

void ScoreInfo::RefreshSlider() {
    if (!slider) return;
    // With a best of 500 the range ends at 1000, so equalling the best fills half the slider. With
    // a best of 0 and the default limit of 1 it ends at 2, not at 0.
    const float maximum = 2.0f * static_cast<float>(std::max(RuloCtrl::HighestScore(), limitMaxSliderValue));
    slider->SetMaxValue(maximum);
    slider->SetValue(std::min(static_cast<float>(RuloCtrl::CurScore()), maximum));
}

void ScoreInfo::SetSliderValue(float value) {
    if (slider) slider->SetValue(value);
}

void ScoreInfo::OnScoreChange(int score) {
    if (goScoreParent) goScoreParent->SetActive(true);
    // A reset to 0 is shown at once, without the delay or the count.
    if (score == 0) {
        curScore = 0;
        ShowText(0);
        SetSliderValue(0.0f);
        return;
    }
    // The display may be destroyed during the wait or the count, so both callbacks hold a Ref and
    // test it before use.
    QvTool::QvExtension::LaunchAfterRealTime(this, effectDelay, [self = Engine::Ref<ScoreInfo>(this), score] {
        if (!self) return;
        self->RefreshSlider();
        const float duration = self->effectTime;
        QvTool::QvExtension::LanuchForRealTime(self, duration, true, [self, score, duration](float t) {
            if (!self) return;
            // An effectTime of 0 jumps straight to the end and avoids dividing by zero.
            const float k = duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
            // From 100 to 160, halfway through the time, this shows 130.
            const float shown = static_cast<float>(self->curScore) + static_cast<float>(score - self->curScore) * k;
            self->ShowText(static_cast<int>(std::lround(shown)));
            self->SetSliderValue(shown);
            // Moved only when the count ends, because an earlier change would shift the starting
            // point of the interpolation above.
            if (t >= duration) self->curScore = RuloCtrl::CurScore();
        });
    });
}

void ScoreInfo::Reflect(Engine::Reflector<ScoreInfo>& r) {
    r.Field("goScoreParent", &ScoreInfo::goScoreParent)
        .Field("scoreType", &ScoreInfo::scoreType)
        .Field("txtScore", &ScoreInfo::txtScore)
        .Field("effectDelay", &ScoreInfo::effectDelay)
        .Field("effectTime", &ScoreInfo::effectTime)
        .Field("slider", &ScoreInfo::slider)
        .Field("limitMaxSliderValue", &ScoreInfo::limitMaxSliderValue);
}

}  // namespace Rulo
