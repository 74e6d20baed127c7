/*
 * Starts a shake by name and reports its start and end on a label. BtnShake passes a callback that
 * leads back to ShakeFinished.
 */
#include "QvTools/Common/Camera/Demo/Demo_CameraShake.h"

#include "Engine/Core/Debug.h"
#include "QvTools/Common/Camera/CameraShakeCtrl.h"

namespace QvTool {

void Demo_CameraShake::Start() { Write(""); }

void Demo_CameraShake::BtnShake() {
    // Written before the shake starts, because a shake that ends inside the call would otherwise
    // have its finished text overwritten.
    Write("Shaking/t" + shakeName);
    // The Ref is tested when the callback runs, since this object may be gone by then.
    CameraShakeCtrl::Shake(shakeName, [self = Engine::Ref<Demo_CameraShake>(this)] {
        if (self) self->ShakeFinished();
    });
}

void Demo_CameraShake::ShakeFinished() { Write("Shake finished!!!"); }

void Demo_CameraShake::QvDebug() { Engine::Debug::Log(" ---------QvDebug----------", this); }

void Demo_CameraShake::QvEditor() { Engine::Debug::Log(" ---------QvEditor----------", this); }

void Demo_CameraShake::Write(const std::string& value) {
    if (text) text->SetText(value);
}

void Demo_CameraShake::Reflect(Engine::Reflector<Demo_CameraShake>& r) {
    r.Field("shakeName", &Demo_CameraShake::shakeName).Field("text", &Demo_CameraShake::text);
    r.Method("BtnShake", &Demo_CameraShake::BtnShake)
        .Method("ShakeFinished", &Demo_CameraShake::ShakeFinished)
        .Method("QvDebug", &Demo_CameraShake::QvDebug)
        .Method("QvEditor", &Demo_CameraShake::QvEditor);
}

}  // namespace QvTool
