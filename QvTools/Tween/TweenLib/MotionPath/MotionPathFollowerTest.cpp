/*
 * Passes each edited value on to both followers, taking the travel direction from the comparison
 * with the previous value, which is why preUv is updated last.
 */
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollowerTest.h"

namespace QvTool {

void MotionPathFollowerTest::OnValidate() {
    if (curUv == preUv) return;
    if (posTarget) posTarget->Follow(curUv);
    if (rotTarget) rotTarget->Follow(curUv, curUv > preUv);
    preUv = curUv;
}

void MotionPathFollowerTest::Reflect(Engine::Reflector<MotionPathFollowerTest>& r) {
    using S = MotionPathFollowerTest;
    r.Field("posTarget", &S::posTarget).Field("rotTarget", &S::rotTarget).Field("curUv", &S::curUv).Field("preUv", &S::preUv);
}

}  // namespace QvTool
