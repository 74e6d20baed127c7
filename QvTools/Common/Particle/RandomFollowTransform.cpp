/*
 * Copies a chosen marker's placement onto the follower. Begin picks the marker at random and SetTo
 * by index; both end in Set, which applies just the parts whose flags are on. AddToArray goes the
 * other way and records the follower's present placement as a new marker.
 */
#include "QvTools/Common/Particle/RandomFollowTransform.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

namespace QvTool {

void RandomFollowTransform::Begin() {
    if (!follower || targets.empty()) return;
    Set(QvExtension::GetRandom(targets).Get());
}

void RandomFollowTransform::SetTo(int index) {
    // With three targets the indexes 0 to 2 pass, while -1 and 3 are reported. The cast keeps the
    // comparison signed.
    if (index < 0 || index >= static_cast<int>(targets.size())) {
        Engine::Debug::LogWarning("RandomFollowTransform.SetTo: index " + std::to_string(index) +
                                      " is outside the " + std::to_string(targets.size()) + " targets",
                                  this);
        return;
    }
    Set(targets[index].Get());
}

void RandomFollowTransform::Set(Engine::Transform* t) {
    // A list entry may hold no live transform; when such an entry is chosen the follower simply
    // stays where it is.
    if (!t || !follower) return;
    if (setPos) follower->SetPosition(t->position());
    if (setRot) follower->SetRotation(t->rotation());
    if (setLocalScale) follower->SetLocalScale(t->localScale());
}

void RandomFollowTransform::AddToArray() {
    if (!follower) return;
    Engine::SceneObject* marker = Engine::SceneObject::Create("target_" + std::to_string(targets.size()));
    // The parent is set first, so that the world position and rotation written next are resolved
    // against it.
    marker->transform()->SetParent(transform(), false);
    marker->transform()->SetPosition(follower->position());
    marker->transform()->SetRotation(follower->rotation());
    marker->transform()->SetLocalScale(follower->localScale());
    targets.emplace_back(marker->transform());
}

void RandomFollowTransform::Reset() {
    follower = transform();
}

void RandomFollowTransform::Start() {
    // With both flags on, OnEnable alone does the placing, so the first enabling does not draw
    // twice.
    if (randomOnStart && !randomOnEnalbe) Begin();
}

void RandomFollowTransform::OnEnable() {
    if (randomOnEnalbe) Begin();
}

void RandomFollowTransform::Reflect(Engine::Reflector<RandomFollowTransform>& r) {
    r.Field("follower", &RandomFollowTransform::follower)
        .Field("targets", &RandomFollowTransform::targets)
        .Field("randomOnStart", &RandomFollowTransform::randomOnStart)
        .Field("randomOnEnalbe", &RandomFollowTransform::randomOnEnalbe)
        .Field("setPos", &RandomFollowTransform::setPos)
        .Field("setRot", &RandomFollowTransform::setRot)
        .Field("setLocalScale", &RandomFollowTransform::setLocalScale);
    r.Method("Begin", &RandomFollowTransform::Begin)
        .Method("SetTo", &RandomFollowTransform::SetTo)
        .Method("Set", &RandomFollowTransform::Set);
}

}  // namespace QvTool
