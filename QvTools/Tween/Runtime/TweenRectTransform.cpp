/*
 * Blends one rectangle between two others, reading both again on each update, so the blend follows
 * ends that move.
 */
#include "QvTools/Tween/Runtime/TweenRectTransform.h"

#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"
#include "QvTools/Tween/Core/QvTweenLerp.h"

namespace QvTool {

void TweenRectTransform::Reflect(Engine::Reflector<TweenRectTransform>& r) {
    r.Field("from", &TweenRectTransform::from).Field("to", &TweenRectTransform::to);
}

void TweenRectTransform::OnUpdate(float factor) {
    const Engine::RectTransform* a = from.Get();
    const Engine::RectTransform* b = to.Get();
    if (!a || !b) return;
    Engine::RectTransform* target = cachedScript();
    if (!target) return;
    // Read both ends first: either may be the target itself.
    const Engine::Vector3 position = QvTweenLerp(a->position(), b->position(), factor);
    // Local scale ignores the parents, so under differently scaled parents the target can look
    // larger or smaller than `b`.
    const Engine::Vector3 scale = QvTweenLerp(a->localScale(), b->localScale(), factor);
    const Engine::Vector2 size = QvTweenLerp(QvExtension::GetSize(a), QvExtension::GetSize(b), factor);
    // At factor 1.2 the lerps overshoot, x from 0 to 100 giving 120, while the rotation stops at
    // b's.
    const Engine::Quaternion rotation = Engine::Quaternion::Slerp(a->rotation(), b->rotation(), factor);
    target->SetPosition(position);
    target->SetLocalScale(scale);
    QvExtension::SetSize(target, size);
    target->SetRotation(rotation);
}

}  // namespace QvTool
