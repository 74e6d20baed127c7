/*
 * Shows one object at a time, switching whenever an act is entered.
 */
#include "QvTools/Tween/Acts/TweenActsActiveSceneObject.h"

#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

void TweenActsActiveSceneObject::SetCurShowGo(Engine::SceneObject* go) {
    // Neighbouring acts with the same target do not make it blink off and on.
    if (go == mShowGo.Get()) return;
    QvExtension::SetActiveSafe(mShowGo.Get(), false);
    // Stored before activation, so code run by that activation already sees the new object.
    mShowGo = go;
    QvExtension::SetActiveSafe(go, true);
}

void TweenActsActiveSceneObject::OnTweenActEnter(TweenActParam1<Engine::Ref<Engine::SceneObject>>& act) {
    SetCurShowGo(act.target.Get());
}

void TweenActsActiveSceneObject::Reflect(Engine::Reflector<TweenActsActiveSceneObject>& r) {
    r.Field("actParams", &TweenActsActiveSceneObject::actParams).Field("mShowGo", &TweenActsActiveSceneObject::mShowGo);
}

}  // namespace QvTool
