/*
 * Shows a prepared slot's number, description and save time in a text, doing nothing while no slot
 * is assigned.
 */
#include "QvTools/LocalData/LocalDataSlot.h"

#include "Engine/UI/Text.h"
#include "QvTools/Tools/Extension/QvExtensionText.h"

namespace QvTool {

void LocalDataSlot::OnRefresh() {
    if (slotInfo) QvExtension::SetText(textInfo, slotInfo->GetInfoText());
}

void LocalDataSlot::Reflect(Engine::Reflector<LocalDataSlot>& r) { r.Field("textInfo", &LocalDataSlot::textInfo); }

}  // namespace QvTool
