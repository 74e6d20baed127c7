/*
 * Runs a wait of random length by drawing from the range on enter and passing the drawn number to
 * Wait's shared steps, which handle timing, event and finish.
 */
#include "QvTools/Fsm/Actions/Flow/RandomWait.h"

#include "QvTools/Fsm/Actions/Flow/Wait.h"

namespace QvTool::Fsm::Actions {

// GetValue is called here and not in OnUpdate, so the length stays fixed for the whole entry.
void RandomWait::OnEnter() { Wait::Begin(*this, timer, range.Value().GetValue(), timerType, finishEvent); }

void RandomWait::OnUpdate() { Wait::Step(*this, timer, finishEvent); }

void RandomWait::Reflect(Engine::Reflector<RandomWait>& r) {
    r.Field("range", &RandomWait::range)
        .Field("finishEvent", &RandomWait::finishEvent)
        .Field("timerType", &RandomWait::timerType);
}

}  // namespace QvTool::Fsm::Actions
