/*
 * Samples a rotation through DoGet, on enter and on updates, and writes it both as a quaternion
 * and as angles.
 */
#include "QvTools/Fsm/Actions/Transform/GetRotation.h"

namespace QvTool::Fsm::Actions {

void GetRotation::OnEnter() {
    DoGet();
    if (!everyFrame) Finish();
}

void GetRotation::OnUpdate() { DoGet(); }

void GetRotation::DoGet() {
    const Engine::Transform* target = Target();
    // With no target nothing is written, so earlier results stay in place.
    if (!target) return;
    Engine::Vector3 angles;
    if (space == Space::World) {
        quaternion.SetValue(target->rotation());
        angles = target->eulerAngles();
    } else {
        // The angles must be read first here, because the quaternion is built from them. Local
        // angles of (0, 90, 0) give yAngle 90 and the matching quaternion.
        angles = target->localEulerAngles();
        quaternion.SetValue(Engine::Quaternion::Euler(angles));
    }
    vector.SetValue(angles);
    xAngle.SetValue(angles.x);
    yAngle.SetValue(angles.y);
    zAngle.SetValue(angles.z);
}

void GetRotation::Reflect(Engine::Reflector<GetRotation>& r) {
    r.Field("quaternion", &GetRotation::quaternion).Field("vector", &GetRotation::vector);
    r.Field("xAngle", &GetRotation::xAngle).Field("yAngle", &GetRotation::yAngle).Field("zAngle", &GetRotation::zAngle);
    r.Field("space", &GetRotation::space).Field("everyFrame", &GetRotation::everyFrame);
}

}  // namespace QvTool::Fsm::Actions
