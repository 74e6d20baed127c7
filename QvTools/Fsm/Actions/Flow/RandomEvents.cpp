/*
 * Draws one weighted entry on enter, sends its event to the machine and finishes. An empty list
 * skips the draw, which would have no entry to index.
 */
#include "QvTools/Fsm/Actions/Flow/RandomEvents.h"

#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool::Fsm::Actions {

void RandomEvents::OddInfo::Reflect(Engine::Reflector<OddInfo>& r) {
    r.Field("weight", &OddInfo::weight).Field("doEvent", &OddInfo::doEvent);
}

void RandomEvents::OnEnter() {
    if (!oddInfos.empty()) {
        std::vector<float> weights;
        weights.reserve(oddInfos.size());
        // Same order as oddInfos, so the index drawn from the weights also selects the event.
        for (const OddInfo& info : oddInfos) weights.push_back(info.weight.Value());
        GetFsm()->Event(oddInfos[static_cast<std::size_t>(::QvTools::Odds(weights))].doEvent);
    }
    Finish();
}

void RandomEvents::Reflect(Engine::Reflector<RandomEvents>& r) { r.Field("oddInfos", &RandomEvents::oddInfos); }

}  // namespace QvTool::Fsm::Actions
