/*
 * Moves a transform along straight segments: entering an act picks the two ends, and each update
 * places the object between them.
 */
#include "QvTools/Tween/Acts/TweenActsMovePosition.h"

#include <algorithm>

namespace QvTool {

void TweenActsMovePosition::Awake() {
    if (!moveParent) moveParent = transform();
    startPos = moveParent->position();
}

void TweenActsMovePosition::OnTweenActEnter(TweenActParam1<Engine::Vector3>& act) {
    const int i = CurActIndex();
    auto target = [this](int index) { return actParams[static_cast<std::size_t>(index)].target; };
    if (IsForward()) {
        // With targets A and B, act 1 runs from A to B forward and from B to A in reverse; act 0
        // uses startPos.
        fromPos = i <= 0 ? startPos : target(i - 1);
        toPos = act.target;
    } else {
        fromPos = act.target;
        toPos = i > 0 ? target(i - 1) : startPos;
    }
}

void TweenActsMovePosition::OnTweenActUpdate(TweenActParam1<Engine::Vector3>& act) {
    if (!moveParent) return;
    // The last update may bring a factor of 1.1; clamping lands exactly on toPos.
    moveParent->SetPosition(fromPos + (toPos - fromPos) * std::clamp(act.Factor, 0.0f, 1.0f));
}

void TweenActsMovePosition::Reflect(Engine::Reflector<TweenActsMovePosition>& r) {
    r.Field("actParams", &TweenActsMovePosition::actParams).Field("moveParent", &TweenActsMovePosition::moveParent);
}

}  // namespace QvTool
