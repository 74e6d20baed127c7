#pragma once
// TweenActsActiveSceneObject: an act sequence that shows the current act's object and hides the one
// shown before (a missing object on either side is skipped).

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Acts/TweenActs1.h"

namespace QvTool {

class TweenActsActiveSceneObject : public TweenActs1<Engine::Ref<Engine::SceneObject>> {
    ENGINE_TYPE(TweenActsActiveSceneObject, "QvTool.TweenActsActiveSceneObject",
                TweenActs1<Engine::Ref<Engine::SceneObject>>)
public:
    Engine::SceneObject* curShowGo() const { return mShowGo.Get(); }
    /// A different object: the shown one is deactivated, the new one stored and activated.
    void SetCurShowGo(Engine::SceneObject* go);

    /// Fields "actParams", "mShowGo".
    static void Reflect(Engine::Reflector<TweenActsActiveSceneObject>& r);

protected:
    void OnTweenActEnter(TweenActParam1<Engine::Ref<Engine::SceneObject>>& act) override;

private:
    Engine::Ref<Engine::SceneObject> mShowGo;
};

}  // namespace QvTool
