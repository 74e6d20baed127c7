#pragma once
// ScoreBestInfo: the best marker of the running game: goCurBest while the current score is strictly
// above the stored best, goHighestBest otherwise.
//
// Fields: "goCurBest", "goHighestBest". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace Rulo {

class ScoreBestInfo : public Engine::Behaviour {
    ENGINE_TYPE(ScoreBestInfo, "Rulo.ScoreBestInfo", Engine::Behaviour)
public:
    Engine::Ref<Engine::SceneObject> goCurBest;
    Engine::Ref<Engine::SceneObject> goHighestBest;

    void ShowBest(bool currentIsBest) { BestGo(currentIsBest ? goCurBest.Get() : goHighestBest.Get()); }
    void HideBest() { BestGo(nullptr); }
    /// The score-change handler.
    void Init(int score);

    Engine::SceneObject* BestGo() const { return m_bestGo.Get(); }
    void BestGo(Engine::SceneObject* value);

    static void Reflect(Engine::Reflector<ScoreBestInfo>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> m_bestGo;
};

}  // namespace Rulo
