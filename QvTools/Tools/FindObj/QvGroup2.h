#pragma once
// QvGroup2<TGroup, TComponent>: a group member that stands for a TComponent's object (`target`,
// else the first TComponent on its own object or its children, found by _Refresh), else for its
// own object. Each instantiation has its own groups. A concrete member is a small subclass that
// declares ENGINE_TYPE. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/FindObj/QvGlobalGroup.h"

namespace QvTool {

template <class TGroup, class TComponent>
class QvGroup2 : public QvGlobalGroup<QvGroup2<TGroup, TComponent>> {
public:
    Engine::Ref<TComponent> target;

    Engine::SceneObject* GetSceneObject() override {
        if (TComponent* component = target.Get()) return component->sceneObject();
        return this->sceneObject();
    }

    /// The editor's reset aid.
    void Reset() { _Refresh(); }
    /// When `target` is not set: the first TComponent on its own object or its children.
    void _Refresh() {
        if (!target) target = this->template GetComponentInChildren<TComponent>(true);
    }

    /// Fields "groupName", "target".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        QvGlobalGroup<QvGroup2>::Reflect(r);
        r.Field("target", &QvGroup2::target);
    }
};

}  // namespace QvTool
