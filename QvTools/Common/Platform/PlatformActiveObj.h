#pragma once
// PlatformActiveObj: shows the object meant for the platform class and hides the others it names.
//
// The shown object is activated; each other one is deactivated unless it is the shown one, so one
// object may serve several classes. Missing objects are skipped. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Platform/PlatformBaseBehaviour.h"

namespace QvTool {

class PlatformActiveObj : public PlatformBaseBehaviour {
    ENGINE_TYPE(PlatformActiveObj, "QvTool.PlatformActiveObj", PlatformBaseBehaviour)
public:
    Engine::Ref<Engine::SceneObject> goMobiles;
    Engine::Ref<Engine::SceneObject> goPC;
    Engine::Ref<Engine::SceneObject> goConsole;

    /// The object shown for this platform class; nullptr before Awake or when none was set.
    Engine::SceneObject* curShowGo() const { return mShowGo.Get(); }
    /// Stores `go` and activates it when it is alive.
    void SetCurShowGo(Engine::SceneObject* go);

    /// Fields "goMobiles", "goPC", "goConsole".
    static void Reflect(Engine::Reflector<PlatformActiveObj>& r);

protected:
    void OnMobiles() override;
    void OnPC() override;
    void OnConsole() override;

private:
    void Show(const Engine::Ref<Engine::SceneObject>& shown, const Engine::Ref<Engine::SceneObject>& hidden1,
              const Engine::Ref<Engine::SceneObject>& hidden2);

    Engine::Ref<Engine::SceneObject> mShowGo;
};

}  // namespace QvTool
