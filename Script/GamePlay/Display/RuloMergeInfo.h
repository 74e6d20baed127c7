#pragma once
// RuloMergeInfo: one statistic row of the game-over popup: a number and how many of it were cleared.
//
// Fields: "txtNum", "txtMerge", "onRefresh" (raised with the number). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Rulo {

class RuloMergeInfo : public Engine::Behaviour {
    ENGINE_TYPE(RuloMergeInfo, "Rulo.RuloMergeInfo", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> txtNum;
    Engine::Ref<Engine::Text> txtMerge;
    Engine::EventList<int> onRefresh;

    void Refresh(int num, int mergeInfo);

    static void Reflect(Engine::Reflector<RuloMergeInfo>& r);
};

}  // namespace Rulo
