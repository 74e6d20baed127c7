#pragma once
// BombInfo: the bomb counter; follows the save record's BombCount.
//
// Fields: "txtBombCount". Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Script/Data/ED_PlayerData.h"

namespace Rulo {

class BombInfo : public Engine::Behaviour {
    ENGINE_TYPE(BombInfo, "Rulo.BombInfo", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> txtBombCount;

    void RefreshCount();
    void OnCountChange(ED_PlayerData key, const std::string& value);

    static void Reflect(Engine::Reflector<BombInfo>& r);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Rulo
