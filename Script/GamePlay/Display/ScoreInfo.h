#pragma once
// ScoreInfo: one score display, the best score (Highest) or the running game's (Current). A current
// display counts up to each new score: it waits effectDelay real seconds, then counts over
// effectTime, and moves its optional slider toward twice the best (at least limitMaxSliderValue).
//
// Fields: "goScoreParent", "scoreType", "txtScore", "effectDelay", "effectTime", "slider",
// "limitMaxSliderValue". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Rulo {

class RuloCtrl;

class ScoreInfo : public Engine::Behaviour {
    ENGINE_TYPE(ScoreInfo, "Rulo.ScoreInfo", Engine::Behaviour)
public:
    enum class ScoreType { Highest = 0, Current = 1 };

    Engine::Ref<Engine::SceneObject> goScoreParent;
    ScoreType scoreType = ScoreType::Highest;
    Engine::Ref<Engine::Text> txtScore;
    float effectDelay = 0.5f;
    float effectTime = 0.3f;
    Engine::Ref<Engine::Slider> slider;
    int limitMaxSliderValue = 1;
    /// The score shown when the last count-up ended.
    int curScore = 0;

    bool IsCurrent() const { return scoreType == ScoreType::Current; }
    static RuloCtrl* Ctrl();

    /// A score other than 0 shows the display with the number; 0 hides a best display.
    void SetScore(int score);
    void RefreshSlider();
    void SetSliderValue(float value);
    /// The count-up of a current display.
    void OnScoreChange(int score);
    void RefreshHighest(int score) { SetScore(score); }

    static void Reflect(Engine::Reflector<ScoreInfo>& r);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHighestChange(int score);
    void ShowText(int score);
};

}  // namespace Rulo

ENGINE_ENUM_NAMES(Rulo::ScoreInfo::ScoreType, Highest, Current)
