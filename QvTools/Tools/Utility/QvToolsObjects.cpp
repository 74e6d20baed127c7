// QvTools: activation, hierarchy and local-transform helpers.

#include "QvTools/Tools/Utility/QvTools.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Mathf.h"

namespace {

// Hooks run by activation or destruction may change the hierarchy, so walks go over a list
// taken first and skip what died meanwhile.
std::vector<Engine::Ref<Engine::Transform>> ChildrenOf(const Engine::Transform& parent) {
    std::vector<Engine::Ref<Engine::Transform>> children;
    children.reserve(static_cast<std::size_t>(parent.childCount()));
    // The list is sized and filled in one pass before the caller touches a child, and order is
    // sibling order.
    for (int i = 0; i < parent.childCount(); ++i) children.emplace_back(parent.GetChild(i));
    return children;
}

Engine::Vector3 Rounded(const Engine::Vector3& v) {
    return {Engine::Mathf::Round(v.x), Engine::Mathf::Round(v.y), Engine::Mathf::Round(v.z)};
}

}  // namespace

// Climbs from child to the root, so a descendant at any depth counts, and a transform counts as a
// child of itself.
bool QvTools::IsChild(const Engine::Transform* parent, const Engine::Transform* child) {
    if (!parent || !child) return false;
    for (const Engine::Transform* t = child; t; t = t->parent())
        if (t == parent) return true;
    return false;
}

void QvTools::DestroyChildren(Engine::Transform* parent) {
    if (!parent) {
        Engine::Debug::LogError("--------parent is null");
        return;
    }
    for (const auto& child : ChildrenOf(*parent))
        if (child) Engine::DestroyImmediate(child->sceneObject());
}

// Switches on the object first and then, depth first, its whole subtree, including descendants
// that had been switched off one by one.
void QvTools::Activate(Engine::Transform* t) {
    if (!t) return;
    // SetActive can run hooks that destroy t. The raw pointer could not tell, so the handle is
    // taken beforehand and tested before t is used again.
    const Engine::Ref<Engine::Transform> self(t);
    t->sceneObject()->SetActive(true);
    if (!self) return;
    for (const auto& child : ChildrenOf(*t))
        if (child) Activate(child.Get());
}

// Clears only the object's own flag; the flags below it stay as they were. A later Activate sets
// them all, so the pair does not bring back a mix of active and inactive children.
void QvTools::Deactivate(Engine::Transform* t) {
    if (t) t->sceneObject()->SetActive(false);
}

void QvTools::SetActive(Engine::SceneObject* go, bool state) {
    if (!go) return;
    if (state) Activate(go->transform());
    else Deactivate(go->transform());
}

// Leaves the flag of go itself alone. With true each child's whole subtree is switched on, with
// false only the direct children's own flags are cleared.
void QvTools::SetActiveChildren(Engine::SceneObject* go, bool state) {
    if (!go) return;
    for (const auto& child : ChildrenOf(*go->transform())) {
        if (!child) continue;
        if (state) Activate(child.Get());
        else Deactivate(child.Get());
    }
}

// Sets this one flag in both directions, where SetActive with true also reaches the descendants.
void QvTools::SetActiveSelf(Engine::SceneObject* go, bool state) {
    if (go) go->SetActive(state);
}

bool QvTools::GetActive(const Engine::Ref<Engine::SceneObject>& go) { return go && go->activeInHierarchy(); }

// Builds the name from the object up to the root, so a Hand under Arm under Body gives "Hand ->
// Arm -> Body".
std::string QvTools::GetFullName(const Engine::Transform* t) {
    if (!t) return "";
    std::string name = t->sceneObject()->name;
    for (const Engine::Transform* p = t->parent(); p; p = p->parent()) name += " -> " + p->sceneObject()->name;
    return name;
}

void QvTools::RoundLocalPosition(Engine::SceneObject* go) {
    if (!go) return;
    Engine::Transform* t = go->transform();
    t->SetLocalPosition(Rounded(t->localPosition()));
}

void QvTools::RoundLocalEulerAngles(Engine::SceneObject* go) {
    if (!go) return;
    Engine::Transform* t = go->transform();
    t->SetLocalEulerAngles(Rounded(t->localEulerAngles()));
}

// Each axis goes to a whole number, so a scale of 1.2 becomes 1 and one of 0.3 becomes 0, which
// flattens that axis.
void QvTools::RoundLocalScale(Engine::SceneObject* go) {
    if (!go) return;
    Engine::Transform* t = go->transform();
    t->SetLocalScale(Rounded(t->localScale()));
}

// Keeps no decimals: position, angles and scale all end up whole. Null needs no test here because
// each helper makes its own.
void QvTools::RoundToDecByObj(Engine::SceneObject* go) {
    RoundLocalPosition(go);
    RoundLocalEulerAngles(go);
    RoundLocalScale(go);
}

void QvTools::ChangeZOfLocalPosition(Engine::Transform* t, float zPos) {
    if (!t) return;
    Engine::Vector3 position = t->localPosition();
    position.z = zPos;
    t->SetLocalPosition(position);
}

// Shifts the counted children by one common offset so that their mean lies on the parent's origin,
// keeping their spacing. Children at x 2 and 6 have the center 4 and move to -2 and 2. Children
// left out by onlyActiveObj do not move.
void QvTools::SetChildrenToCenter(Engine::Transform* parent, bool onlyActiveObj) {
    if (!parent) return;
    std::vector<Engine::Transform*> counted;
    Engine::Vector3 sum;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        // The child's own flag decides, so an inactive parent does not rule out its children.
        if (onlyActiveObj && !child->sceneObject()->activeSelf()) continue;
        sum += child->localPosition();
        counted.push_back(child);
    }
    // Guards the division by the count below.
    if (counted.empty()) return;
    // The mean of the children that were summed, not of all of them.
    const Engine::Vector3 center = sum / static_cast<float>(counted.size());
    for (Engine::Transform* child : counted) child->SetLocalPosition(child->localPosition() - center);
}

// The result is signed and measured along the forward axis only. For a transform at the origin
// facing +z, the point (3, 0, 5) gives 5 and (3, 0, -5) gives -5.
float QvTools::GetDisForPointToTrans(const Engine::Vector3& pos, const Engine::Transform* trans) {
    if (!trans) return 0.0f;
    const Engine::Vector3 offset = pos - trans->position();
    if (offset.magnitude() < Engine::kNormalizeEpsilon) return 0.0f;
    return Engine::Vector3::Dot(offset, trans->forward().normalized());
}

void QvTools::SetAudioTo3D(Engine::AudioSource* audio) {
    if (!audio) return;
    audio->playOnAwake = false;
    // These two distances bound the range over which the linear rolloff set below fades the sound.
    audio->minDistance = 0.5f;
    audio->maxDistance = 10.0f;
    audio->bypassEffects = true;
    audio->rolloffMode = Engine::AudioRolloffMode::Linear;
}
