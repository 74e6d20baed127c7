/*
 * Shows each entered act's sprite on a renderer that Awake looks up on the same object only when
 * none was assigned, so a reference set through the reflected field wins over the lookup.
 */
#include "QvTools/Tween/Acts/TweenActsSpriteRendererSetSprite.h"

namespace QvTool {

void TweenActsSpriteRendererSetSprite::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void TweenActsSpriteRendererSetSprite::OnTweenActEnter(TweenActParam1<Engine::Ref<Engine::Sprite>>& act) {
    if (spriteRenderer) spriteRenderer->sprite = act.target;
}

void TweenActsSpriteRendererSetSprite::Reflect(Engine::Reflector<TweenActsSpriteRendererSetSprite>& r) {
    r.Field("actParams", &TweenActsSpriteRendererSetSprite::actParams)
        .Field("spriteRenderer", &TweenActsSpriteRendererSetSprite::spriteRenderer);
}

}  // namespace QvTool
