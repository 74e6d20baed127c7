/*
 * Passes a click on to DoClickEvent() only for the left button and when the pointer is not
 * dragging, so a drag released over the object does not click it.
 */
#include "QvTools/Common/Input/Selected/_ClickHandlerBase.h"

#include "Engine/Events/PointerEventData.h"

namespace QvTool {

void _ClickHandlerBase::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!eventData.dragging && eventData.button == Engine::PointerEventData::InputButton::Left) DoClickEvent();
}

}  // namespace QvTool
