/*
 * Passes the switch on to whatever behaviour is referenced at that moment, and registers the names
 * that scene data and event lists bind to.
 */
#include "QvTools/Common/DataStructure/BehaviourReference.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void BehaviourReference::SetEnable(bool ena) {
    if (Engine::Behaviour* target = behaviour.Get()) target->SetEnabled(ena);
}

void BehaviourReference::Reflect(Engine::Reflector<BehaviourReference>& r) {
    r.Field("behaviour", &BehaviourReference::behaviour).Method("SetEnable", &BehaviourReference::SetEnable);
}

}  // namespace QvTool
