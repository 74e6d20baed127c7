#pragma once
// FollowActiveBase<T>: keeps the object of `follower` active exactly when the object of `target`
// is (their own flags), then lets the subclass copy what else it follows (OnFollow), each time the
// component is enabled and, with `refreshOnUpdate`, every frame. Either end unset: nothing. A
// subclass declares ENGINE_TYPE and reflects its base's fields with ReflectBase. Main thread only.

#include <concepts>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

template <std::derived_from<Engine::Component> T>
class FollowActiveBase : public Engine::Behaviour {
public:
    Engine::Ref<T> follower;
    Engine::Ref<T> target;
    bool refreshOnUpdate = false;

    /// Copies the target object's own active flag to the follower's when they differ, then
    /// OnFollow, whether or not the flag changed.
    virtual void Refresh() {
        if (!follower || !target) return;
        const bool active = target->sceneObject()->activeSelf();
        if (active != follower->sceneObject()->activeSelf()) QvExtension::SetActive(follower.Get(), active);
        OnFollow();
    }

    /// What the concrete follower copies besides the active state.
    virtual void OnFollow() = 0;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override {
        if (refreshOnUpdate) Refresh();
    }

    template <class S>
    static void ReflectBase(Engine::Reflector<S>& r) {
        r.Field("follower", &S::follower).Field("target", &S::target).Field("refreshOnUpdate", &S::refreshOnUpdate);
    }
};

}  // namespace QvTool
