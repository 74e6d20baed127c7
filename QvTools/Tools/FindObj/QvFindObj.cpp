/*
 * Keeps a shared map from names to components, filled in Awake and trimmed in OnDestroy. The
 * static lookups form a chain, GetTransform through GetObj through Get, so the checks for empty
 * and unknown names sit in Get alone. GetObj answers through the virtual GetSceneObj, which lets a
 * subclass give another object.
 */
#include "QvTools/Tools/FindObj/QvFindObj.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {

Engine::SceneObject* QvFindObj::GetSceneObj() { return sceneObject(); }

QvFindObj* QvFindObj::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto found = list.find(name);
    return found == list.end() ? nullptr : found->second.Get();
}

Engine::SceneObject* QvFindObj::GetObj(const std::string& name) {
    QvFindObj* finder = Get(name);
    return finder ? finder->GetSceneObj() : nullptr;
}

Engine::Transform* QvFindObj::GetTransform(const std::string& name) {
    Engine::SceneObject* object = GetObj(name);
    return object ? object->transform() : nullptr;
}

void QvFindObj::Awake() {
    // A name whose holder is gone (never woken, so never unregistered) counts as free.
    if (!findName.empty() && !Get(findName)) list[findName] = this;
    // Runs for an unregistered duplicate too, and switches off what GetSceneObj returns, which for
    // a QvFindTarget is its live target.
    if (deactiveOnAwake) {
        if (Engine::SceneObject* object = GetSceneObj()) object->SetActive(false);
    }
}

void QvFindObj::OnDestroy() {
    if (findName.empty()) return;
    auto found = list.find(findName);
    // With A registered and B a later duplicate, destroying B finds A here and leaves the entry.
    if (found != list.end() && found->second == this) list.erase(found);
}

void QvFindObj::Reflect(Engine::Reflector<QvFindObj>& r) {
    r.Field("findName", &QvFindObj::findName, QvObjAttribute()).Field("deactiveOnAwake", &QvFindObj::deactiveOnAwake);
}

}  // namespace QvTool
