/*
 * Creates and clones scene objects through QvTools, and reads or resets transforms. The queries
 * walk parent links: the path and hierarchy texts go up to the root, while the point conversion
 * stops at a given ancestor.
 */
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool::QvExtension {

Engine::SceneObject* AddSceneObject(Engine::SceneObject* parent, const Engine::SceneObject* tmpl, bool isChangeLayer,
                                    bool isPreSize) {
    return QvTools::AddSceneObj(parent, tmpl, isChangeLayer, isPreSize);
}

Engine::SceneObject* Clone(const Engine::SceneObject* g, bool isChangeLayer, bool isPreSize) {
    if (!g) return nullptr;
    const Engine::Transform* source = g->transform();
    Engine::Transform* parent = source->parent();
    Engine::SceneObject* clone = QvTools::AddSceneObj(parent ? parent->sceneObject() : nullptr, g, isChangeLayer, isPreSize);
    // Position and rotation are copied only under a parent, and after the clone is attached,
    // because local values count relative to that parent. Scale is not touched here; isPreSize
    // settles it inside AddSceneObj.
    if (clone && parent) {
        clone->transform()->SetLocalPosition(source->localPosition());
        clone->transform()->SetLocalRotation(source->localRotation());
    }
    return clone;
}

void ResetLocal(Engine::Transform* t) {
    if (!t) return;
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalEulerAngles(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
}

void SetPosition(Engine::Component* component, const Engine::Vector3& pos) {
    if (component) component->transform()->SetPosition(pos);
}

Engine::Vector3 TransformPoint(const Engine::Transform* t, const Engine::Transform* child) {
    if (!child) return Engine::Vector3::zero();
    // The loop below stops only at t, so this test must come first: for a child outside t the walk
    // would run past the root into a null parent.
    if (!t || child == t || !child->IsChildOf(t)) return child->position();
    Engine::Vector3 sum = Engine::Vector3::zero();
    // With a child at (1, 0, 0) under a step at (0, 2, 0) directly below t, the sum is (1, 2, 0)
    // in t's local space.
    for (const Engine::Transform* step = child; step != t; step = step->parent()) sum = sum + step->localPosition();
    return t->TransformPoint(sum);
}

std::vector<Engine::Transform*> GetChildren(const Engine::Transform* parent) {
    std::vector<Engine::Transform*> children;
    if (!parent) return children;
    children.reserve(parent->childCount());
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    return children;
}

std::string GetPath(const Engine::Transform* t) {
    if (!t) return "";
    std::string path;
    // Each name goes in front of what is built so far, so B under A gives "/B", then "/A/B".
    for (; t; t = t->parent()) path = "/" + t->sceneObject()->name + path;
    return path;
}

std::string GetHierarchyInfo(const Engine::SceneObject* go) {
    if (!go) return "Null SceneObject";
    std::string info = go->name;
    for (const Engine::Transform* t = go->transform()->parent(); t; t = t->parent()) info += " -> " + t->sceneObject()->name;
    return info;
}

std::string GetHierarchyInfo(const Engine::Component* com) { return GetHierarchyInfo(com ? com->sceneObject() : nullptr); }

}  // namespace QvTool::QvExtension
