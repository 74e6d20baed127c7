/*
 * Hands each new value of alpha to the live members of one group. Update compares it with preAlpha
 * first, so a steady value costs no group lookup. A member that joins after a push gets nothing
 * from here until alpha changes again.
 */
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer_SetAlpha.h"

#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {

void QvGroupSpriteRenderer_SetAlpha::Update() {
    if (alpha == preAlpha) return;
    // Marked as pushed before the lookup, so a change from 1 to 0.5 made while the group has no
    // list is not retried.
    preAlpha = alpha;
    const QvGroupSpriteRenderer::Members* members = QvGroupSpriteRenderer::Find(groupName);
    if (!members) return;
    const QvGroupSpriteRenderer::Members held = *members;
    for (const Engine::Ref<QvGroupSpriteRenderer>& member : held) {
        QvGroupSpriteRenderer* alive = member.Get();
        if (!alive) continue;
        Engine::SpriteRenderer* renderer = alive->spriteRenderer.Get();
        if (renderer && renderer->color.a != alpha) alive->SetAlpha(alpha);
    }
}

void QvGroupSpriteRenderer_SetAlpha::Reflect(Engine::Reflector<QvGroupSpriteRenderer_SetAlpha>& r) {
    r.Field("groupName", &QvGroupSpriteRenderer_SetAlpha::groupName, QvGroupSpriteRendererAttribute())
        .Field("alpha", &QvGroupSpriteRenderer_SetAlpha::alpha);
}

}  // namespace QvTool
