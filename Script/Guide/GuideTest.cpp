/*
 * Passes the fixed targets to the hand's Show, whose rules for repeated calls apply.
 */
#include "Script/Guide/GuideTest.h"

namespace Rulo {

void GuideTest::Test() {
    if (hand) hand->Show(targets);
}

void GuideTest::Reflect(Engine::Reflector<GuideTest>& r) {
    r.Field("hand", &GuideTest::hand).Field("targets", &GuideTest::targets).Method("Test", &GuideTest::Test);
}

}  // namespace Rulo
