/*
 * Shows the bomb count once at start, then redraws it whenever the save record reports a change of
 * that value.
 */
#include "Script/GamePlay/Display/BombInfo.h"

#include "Script/Data/PlayerData.h"

namespace Rulo {

void BombInfo::Start() {
    RefreshCount();
    PlayerData::eventOnValue.Add(this, &BombInfo::OnCountChange);
}

// Pairs with the Add in Start, so the event keeps no handler to a destroyed counter.
void BombInfo::OnDestroy() { PlayerData::eventOnValue.Remove(this, &BombInfo::OnCountChange); }

void BombInfo::RefreshCount() {
    if (txtBombCount) txtBombCount->SetText(std::to_string(PlayerData::instance().BombCount()));
}

void BombInfo::OnCountChange(ED_PlayerData key, const std::string&) {
    // The event reports other keys too; those are ignored.
    if (key == ED_PlayerData::BombCount) RefreshCount();
}

void BombInfo::Reflect(Engine::Reflector<BombInfo>& r) { r.Field("txtBombCount", &BombInfo::txtBombCount); }

}  // namespace Rulo
