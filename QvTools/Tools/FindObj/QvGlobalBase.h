#pragma once
// QvGlobalBase<T>: a registry of the live instances of T (T derives from QvGlobalBase<T>) by a mark
// name typed in the editor. An instance with a `markName` registers when it wakes and unregisters
// when it is destroyed. Offered to authors; nothing in the toolkit derives from it. Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

template <class T>
class QvGlobalBase : public Engine::Behaviour {
public:
    /// Registered instances, in registration order.
    static inline std::vector<Engine::Ref<T>> listItems;

    std::string markName;

    /// The first registered live instance with that mark name; nullptr when there is none.
    static T* Find(const std::string& name) {
        for (const Engine::Ref<T>& item : listItems)
            if (T* alive = item.Get(); alive && alive->markName == name) return alive;
        return nullptr;
    }
    static const std::vector<Engine::Ref<T>>& FindAll() { return listItems; }
    /// Destroys the object of every registered instance (at the end of the frame).
    static void DestoryAllSceneObject() {
        const std::vector<Engine::Ref<T>> held = listItems;
        for (const Engine::Ref<T>& item : held)
            if (T* alive = item.Get()) Engine::Destroy(alive->sceneObject());
    }

    /// Field "markName".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("markName", &QvGlobalBase::markName);
    }

protected:
    void Awake() override {
        if (markName.empty()) return;
        const Engine::Ref<T> self(static_cast<T*>(this));
        if (std::find(listItems.begin(), listItems.end(), self) == listItems.end()) listItems.push_back(self);
    }
    void OnDestroy() override {
        if (markName.empty()) return;
        std::erase(listItems, Engine::Ref<T>(static_cast<T*>(this)));
    }
};

}  // namespace QvTool
