/*
 * Applies the flag and finishes within the enter call, so the action needs no update step.
 */
#include "QvTools/Fsm/Actions/SceneObject/SetActive.h"

#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool::Fsm::Actions {

void SetActive::OnEnter() {
    if (Engine::SceneObject* target = Target()) QvExtension::SetActiveSafe(target, active.Value());
    // Reached with or without a target, so a missing object cannot hold the action open.
    Finish();
}

void SetActive::Reflect(Engine::Reflector<SetActive>& r) { r.Field("active", &SetActive::active); }

}  // namespace QvTool::Fsm::Actions
