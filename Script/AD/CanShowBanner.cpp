/*
 * Polls the tutorial check through Check, which OnEnter and OnUpdate share, so a finished tutorial
 * is answered on entry without waiting a frame.
 */
#include "Script/AD/CanShowBanner.h"

#include "QvTools/Fsm/Core/Fsm.h"

namespace Rulo {

void CanShowBanner::OnEnter() { Check(); }

void CanShowBanner::OnUpdate() { Check(); }

void CanShowBanner::Check() {
    // Once the action is finished, a later OnUpdate must not send the event again.
    if (finished) return;
    if (isGuideFinish && !isGuideFinish()) return;
    GetFsm()->Event(eventCanShow);
    Finish();
}

void CanShowBanner::Reflect(Engine::Reflector<CanShowBanner>& r) {
    r.Field("eventCanShow", &CanShowBanner::eventCanShow);
}

}  // namespace Rulo
