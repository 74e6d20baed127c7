#pragma once
// Singleton_Dynamic<T>: the base of services that create themselves on first access.
//
// The first T::instance() (or T::Load()) makes a scene object named T's full name ("QvTool.QvTime"),
// adds the T, keeps the object across scene loads when IsDontDestroy() says so, and runs Init. The
// service is stored before its Awake and OnEnable run, so an access from inside them returns the
// service being made instead of making another. Once the stored service is destroyed (its scene
// unloaded, not kept), the next access makes a fresh one and runs Init again. A T placed in a scene
// by hand is not looked for. T derives from Singleton_Dynamic<T> and declares ENGINE_TYPE.
// Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneManager.h"

namespace QvTool {

template <class T>
class Singleton_Dynamic : public Engine::Behaviour {
public:
    /// Load(), then the stored service. nullptr only when the service destroyed itself while it was
    /// being made.
    static T* instance() {
        Load();
        return m_instance.Get();
    }
    /// Makes the service when none is stored and alive; otherwise does nothing.
    static void Load();

    /// One-time set-up, run after the service's Awake and OnEnable.
    virtual void Init() {}
    /// Whether the service survives scene loads; asked once, when it is made.
    virtual bool IsDontDestroy() { return false; }

protected:
    /// True for the stored service (false for a T placed by hand beside it).
    bool IsStoredInstance() const { return m_instance == static_cast<const T*>(this); }

private:
    static inline Engine::Ref<T> m_instance;
};

template <class T>
void Singleton_Dynamic<T>::Load() {
    if (m_instance) return;
    // Made inactive so that its Awake waits until it is stored.
    Engine::SceneObject* object = Engine::SceneObject::Create(T::StaticType().fullName);
    object->SetActive(false);
    T* service = object->AddComponent<T>();
    m_instance = service;
    // Through the base: T may override these as protected.
    if (static_cast<Singleton_Dynamic*>(service)->IsDontDestroy()) Engine::SceneManager::DontDestroyOnLoad(object);
    object->SetActive(true);
    if (T* alive = m_instance.Get()) static_cast<Singleton_Dynamic*>(alive)->Init();
}

}  // namespace QvTool
