#pragma once
// QvGlobalGroup<T>: named groups of members of type T (T derives from QvGlobalGroup<T>), so that
// data and code reach a set of objects by a group name typed in the editor.
//
// A member with a `groupName` belongs to its group from OnEnable to OnDisable, in the order the
// members joined. Lists are made on first use and never dropped. A member whose GetSceneObject() is
// its own object therefore leaves the group when a group SetActive(false) switches it off, and a
// later SetActive(true) no longer reaches it: only members standing for other objects stay.
// Each T has its own map. Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "QvTools/Tools/FindObj/_QvGlobalGroup.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {

template <class T>
class QvGlobalGroup : public _QvGlobalGroup {
public:
    using Members = std::vector<Engine::Ref<T>>;

    /// Group name -> members in the order they joined.
    static inline std::unordered_map<std::string, Members> dictObjs;

    std::string groupName;

    /// The group's live list (it changes as members come and go: do not keep it); nullptr for an
    /// empty or unregistered name.
    static const Members* Find(const std::string& name) {
        if (name.empty()) return nullptr;
        auto found = dictObjs.find(name);
        return found == dictObjs.end() ? nullptr : &found->second;
    }
    /// GetSceneObject() of every live member, in order; empty for an unregistered name.
    static std::vector<Engine::SceneObject*> FindObjs(const std::string& name) {
        std::vector<Engine::SceneObject*> objects;
        if (const Members* members = Find(name)) {
            objects.reserve(members->size());
            for (const Engine::Ref<T>& member : *members)
                if (T* alive = member.Get()) objects.push_back(alive->GetSceneObject());
        }
        return objects;
    }
    static std::vector<Engine::SceneObject*> GetArray(const std::string& name) { return FindObjs(name); }

    /// SetActiveSafe on every member's GetSceneObject(), over the members held when the call began;
    /// nothing for an unregistered name.
    static void SetActive(const std::string& name, bool act) {
        const Members* members = Find(name);
        if (!members) return;
        const Members held = *members;
        for (const Engine::Ref<T>& member : held)
            if (T* alive = member.Get()) QvExtension::SetActiveSafe(alive->GetSceneObject(), act);
    }
    /// The same on a random subset of Random.Range(ranMin, ranMax) members (upper bound excluded).
    static void SetActive(const std::string& name, bool act, int ranMin, int ranMax) {
        const Members* members = Find(name);
        if (!members) {
            Engine::Debug::Log("List is null with name : " + name);
            return;
        }
        for (const Engine::Ref<T>& member : QvExtension::GetRandomList(*members, ranMin, ranMax))
            if (T* alive = member.Get()) QvExtension::SetActiveSafe(alive->GetSceneObject(), act);
    }
    /// Destroys every member's own object at the end of the frame.
    static void DestroyObjs(const std::string& name) {
        const Members* members = Find(name);
        if (!members) {
            Engine::Debug::Log("List is null with name : " + name);
            return;
        }
        const Members held = *members;
        for (const Engine::Ref<T>& member : held)
            if (T* alive = member.Get()) Engine::Destroy(alive->sceneObject());
    }
    /// Destroys, for every member, the object it stands for and then the member itself.
    static void DestroyTargetAndGroup(const std::string& name) {
        const Members* members = Find(name);
        if (!members) {
            Engine::Debug::Log("List is null with name : " + name);
            return;
        }
        const Members held = *members;
        for (const Engine::Ref<T>& member : held) {
            T* alive = member.Get();
            if (!alive) continue;
            if (Engine::SceneObject* target = alive->GetSceneObject()) Engine::Destroy(target);
            Engine::Destroy(alive);
        }
    }

    /// Field "groupName".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("groupName", &QvGlobalGroup::groupName, QvGroupAttribute());
    }

protected:
    void OnEnable() override {
        if (!groupName.empty()) dictObjs[groupName].push_back(Engine::Ref<T>(static_cast<T*>(this)));
    }
    void OnDisable() override {
        if (groupName.empty()) return;
        auto found = dictObjs.find(groupName);
        if (found == dictObjs.end()) return;
        Members& members = found->second;
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (*it == static_cast<T*>(this)) {
                members.erase(it);
                return;
            }
        }
    }
};

}  // namespace QvTool
