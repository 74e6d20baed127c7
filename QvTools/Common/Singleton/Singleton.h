#pragma once
// Singleton<T>: the base of managers placed in a scene, reached through T::instance().
//
// The first T that wakes (Awake) or that instance() finds becomes the instance and runs Init once;
// a later T that wakes logs " multi-singleton in scene!!! - <T's name>" and switches its own object
// off (it is not destroyed). Scene objects wake in no fixed order, so a manager reached from another
// component's Awake before its own is found and set up by instance(); its own Awake then does nothing.
// T derives from Singleton<T> and declares ENGINE_TYPE; a T that overrides Awake calls
// Singleton<T>::Awake() first. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"

namespace QvTool {

template <class T>
class Singleton : public Engine::Behaviour {
public:
    /// The instance: the stored one while it lives, else the first active T of the loaded scenes
    /// (then stored and set up: isInit, Init, kept across loads when IsDontDestroy()). nullptr, with
    /// the error line "<T's full name> - instance is null" on every such call, when there is none.
    static T* instance();
    /// True while an instance is stored and alive. Never searches and never logs.
    static bool HasInstance() { return static_cast<bool>(m_instance); }

    /// Whether the instance survives scene loads; asked once, when it is set up.
    virtual bool IsDontDestroy() { return false; }
    /// One-time set-up of the instance.
    virtual void Init() {}

    /// Set once this object's one-time set-up has run.
    bool isInit = false;

protected:
    void Awake() override;

private:
    void KeepIfAsked();

    static inline Engine::Ref<T> m_instance;
};

template <class T>
T* Singleton<T>::instance() {
    if (T* stored = m_instance.Get()) return stored;
    m_instance = Engine::FindObjectOfType<T>();
    T* found = m_instance.Get();
    if (!found) {
        Engine::Debug::LogError(T::StaticType().fullName + " - instance is null");
        return nullptr;
    }
    // Through the base: T may override these as protected.
    Singleton& base = *found;
    if (!base.isInit) {
        // Flagged before Init, so that an access from inside Init does not run it again.
        base.isInit = true;
        base.Init();
        base.KeepIfAsked();
    }
    return m_instance.Get();
}

template <class T>
void Singleton<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (!m_instance) {
        m_instance = self;
        if (isInit) return;
        Init();
        isInit = true;
        KeepIfAsked();
    } else if (m_instance.Get() != self) {
        Engine::Debug::LogError(" multi-singleton in scene!!! - " + T::StaticType().name, sceneObject());
        sceneObject()->SetActive(false);
    }
}

template <class T>
void Singleton<T>::KeepIfAsked() {
    if (IsDontDestroy()) Engine::SceneManager::DontDestroyOnLoad(this);
}

}  // namespace QvTool
