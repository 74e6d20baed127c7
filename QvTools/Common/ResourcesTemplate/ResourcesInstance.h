#pragma once
// ResourcesInstance<T>: the base of singletons that need not be placed in a scene: when none is
// there, instance() makes one from the template that the resource registry lists under T's full
// name (ResourcesManager::GetPath; with no registry the full name is the path itself).
//
// The first T that wakes (Awake), or that instance() finds or makes, becomes the instance and gets
// OnInit once; a later T that wakes logs the error " multi-singleton in scene!!! " with its object
// as context and switches that object off (it is not destroyed). Once the instance is destroyed,
// the next access searches and loads again. T derives from ResourcesInstance<T> and declares
// ENGINE_TYPE; a T that overrides Awake calls ResourcesInstance<T>::Awake() first. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/FindObjects.h"
#include "QvTools/Common/ResourcesTemplate/ResourcesManager.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool {

template <class T>
class ResourcesInstance : public Engine::Behaviour {
public:
    /// The instance: the stored one while it lives, else the first active T of the loaded scenes,
    /// else a clone of GetTemplate() made as a root of the active scene (woken inside the call when
    /// the template is active). nullptr, after GetTemplate's line, when there is neither.
    static T* instance();
    /// The T on the template registered for T: nullptr after the error line "go is null  " + path
    /// when no template loads there, or the info line "prefab is null path " + path when the
    /// template has no T. Loads (from the resource cache) on every call.
    static T* GetTemplate();
    /// The template's own T, cached once found. Until then every call loads the template again:
    /// nullptr after the error "go is null  " + path when it does not load, nullptr without a line
    /// when it has no T.
    static T* templateInstance();

    /// Set-up of the instance, run once per object when it becomes the instance.
    virtual void OnInit() {}

protected:
    void Awake() override;

private:
    static std::string TemplatePath() { return ResourcesManager::GetPath(T::StaticType().fullName); }
    void RunOnInit();

    bool m_isInit = false;

    static inline Engine::Ref<T> m_instance;
    static inline Engine::Ref<T> m_templateInstance;
};

template <class T>
T* ResourcesInstance<T>::instance() {
    if (T* stored = m_instance.Get()) return stored;
    m_instance = Engine::FindObjectOfType<T>();
    if (!m_instance) {
        // An active template's clone stores itself while it wakes; an inactive one is stored here.
        if (T* tmpl = GetTemplate()) m_instance = QvTools::AddChild<T>(nullptr, tmpl, false, false);
    }
    if (T* stored = m_instance.Get()) static_cast<ResourcesInstance&>(*stored).RunOnInit();
    return m_instance.Get();
}

template <class T>
T* ResourcesInstance<T>::GetTemplate() {
    const std::string path = TemplatePath();
    Engine::SceneObject* root = ResourcesManager::LoadTemplate(path);
    if (!root) {
        Engine::Debug::LogError("go is null  " + path);
        return nullptr;
    }
    T* component = root->GetComponent<T>();
    if (!component) Engine::Debug::Log("prefab is null path " + path);
    return component;
}

template <class T>
T* ResourcesInstance<T>::templateInstance() {
    if (T* cached = m_templateInstance.Get()) return cached;
    const std::string path = TemplatePath();
    Engine::SceneObject* root = ResourcesManager::LoadTemplate(path);
    if (!root) {
        Engine::Debug::LogError("go is null  " + path);
        return nullptr;
    }
    m_templateInstance = root->GetComponent<T>();
    return m_templateInstance.Get();
}

template <class T>
void ResourcesInstance<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (!m_instance) {
        m_instance = self;
        RunOnInit();
    } else if (m_instance.Get() != self) {
        Engine::Debug::LogError(" multi-singleton in scene!!! ", sceneObject());
        sceneObject()->SetActive(false);
    }
}

template <class T>
void ResourcesInstance<T>::RunOnInit() {
    // Guarded per object: an active template's clone is stored and set up while it wakes, and the
    // accessor that made it must not set it up again.
    if (m_isInit) return;
    m_isInit = true;
    OnInit();
}

}  // namespace QvTool
