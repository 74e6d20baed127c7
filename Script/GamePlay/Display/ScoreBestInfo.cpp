/*
 * Switches between two markers on each score change, with BestGo keeping at most one of them
 * active through m_bestGo.
 */
#include "Script/GamePlay/Display/ScoreBestInfo.h"

#include "Script/GamePlay/RuloCtrl.h"

namespace Rulo {

void ScoreBestInfo::Start() {
    RuloCtrl::onCurScoreChange.Add(this, &ScoreBestInfo::Init);
    // With both scores 0 no marker is chosen until the first score change.
    if (RuloCtrl::CurScore() != 0 || RuloCtrl::HighestScore() != 0) Init(RuloCtrl::CurScore());
}

void ScoreBestInfo::OnDestroy() { RuloCtrl::onCurScoreChange.Remove(this, &ScoreBestInfo::Init); }

// A tie is not a new best: 120 against a stored 120 shows goHighestBest.
void ScoreBestInfo::Init(int score) { ShowBest(RuloCtrl::HighestScore() < score); }

void ScoreBestInfo::BestGo(Engine::SceneObject* value) {
    // Choosing the marker already shown does nothing, so repeated score changes do not toggle it.
    if (m_bestGo.Get() == value) return;
    if (Engine::SceneObject* old = m_bestGo.Get()) old->SetActive(false);
    m_bestGo = value;
    if (value) value->SetActive(true);
}

void ScoreBestInfo::Reflect(Engine::Reflector<ScoreBestInfo>& r) {
    r.Field("goCurBest", &ScoreBestInfo::goCurBest).Field("goHighestBest", &ScoreBestInfo::goHighestBest);
}

}  // namespace Rulo
