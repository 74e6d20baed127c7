/*
 * Each platform hook passes its own object to Show first and the other two after it; Show
 * activates the first and switches off the rest.
 */
#include "QvTools/Common/Platform/PlatformActiveObj.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

void PlatformActiveObj::SetCurShowGo(Engine::SceneObject* go) {
    mShowGo = go;
    QvExtension::SetActiveSafe(go, true);
}

void PlatformActiveObj::OnMobiles() { Show(goMobiles, goConsole, goPC); }
void PlatformActiveObj::OnPC() { Show(goPC, goConsole, goMobiles); }
void PlatformActiveObj::OnConsole() { Show(goConsole, goPC, goMobiles); }

void PlatformActiveObj::Show(const Engine::Ref<Engine::SceneObject>& shown,
                             const Engine::Ref<Engine::SceneObject>& hidden1,
                             const Engine::Ref<Engine::SceneObject>& hidden2) {
    // Stored before the loop, which compares against mShowGo. If goPC and goConsole name the same
    // object, OnPC leaves it active and hides only a different goMobiles.
    SetCurShowGo(shown.Get());
    for (const Engine::Ref<Engine::SceneObject>* hidden : {&hidden1, &hidden2})
        if (*hidden && *hidden != mShowGo) QvExtension::SetActiveSafe(hidden->Get(), false);
}

void PlatformActiveObj::Reflect(Engine::Reflector<PlatformActiveObj>& r) {
    r.Field("goMobiles", &PlatformActiveObj::goMobiles)
        .Field("goPC", &PlatformActiveObj::goPC)
        .Field("goConsole", &PlatformActiveObj::goConsole);
}

}  // namespace QvTool
