/*
 * Funnels a left click and a submit into the one no-argument OnPointerClick that derived classes
 * override, and reads the log switch afresh on each call.
 */
#include "QvSystem/Puzzle/_TapOpenPanelBase.h"

#include "Engine/Events/PointerEventData.h"
#include "QvTools/GlobalParm/GlobalParams.h"

namespace QvPuzzle {

void _TapOpenPanelBase::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerEventData::InputButton::Left) OnPointerClick();
}

void _TapOpenPanelBase::OnSubmit(Engine::BaseEventData&) { OnPointerClick(); }

bool _TapOpenPanelBase::IsLog() { return QvTool::GlobalParams::GetInt("PuzzleFinishPanelLog") != 0; }

}  // namespace QvPuzzle
