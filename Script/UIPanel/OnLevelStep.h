#pragma once
// OnLevelStep: raises onLevelStepRefresh every updateStep steps of the game: whenever the save
// record's step count is set to a value of at least updateStep that is a multiple of it (3, 6, 9,
// ... with the default). An updateStep of 0 or less never fires. It listens from its start to its
// destruction.
//
// Fields: "updateStep", "onLevelStepRefresh". Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Script/Data/ED_PlayerData.h"

namespace Rulo {

class OnLevelStep : public Engine::Behaviour {
    ENGINE_TYPE(OnLevelStep, "Rulo.OnLevelStep", Engine::Behaviour)
public:
    int updateStep = 3;
    Engine::EventList<> onLevelStepRefresh;

    /// A value event of the save record.
    void OnValue(ED_PlayerData key, const std::string& value);

    static void Reflect(Engine::Reflector<OnLevelStep>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::EventToken m_token = 0;
};

}  // namespace Rulo
