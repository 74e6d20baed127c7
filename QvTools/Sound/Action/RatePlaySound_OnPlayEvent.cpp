/*
 * Registers the two event lists as fields; raising them is done by the inline overrides in the
 * header.
 */
#include "QvTools/Sound/Action/RatePlaySound_OnPlayEvent.h"

namespace QvTool {

void RatePlaySound_OnPlayEvent::Reflect(Engine::Reflector<RatePlaySound_OnPlayEvent>& r) {
    r.Field("onPlayEvent", &RatePlaySound_OnPlayEvent::onPlayEvent)
        .Field("onPlayDoneEvent", &RatePlaySound_OnPlayEvent::onPlayDoneEvent);
}

}  // namespace QvTool
