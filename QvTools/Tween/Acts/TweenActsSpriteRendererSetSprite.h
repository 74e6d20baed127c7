#pragma once
// TweenActsSpriteRendererSetSprite: an act sequence that gives `spriteRenderer` (the object's own
// unless set) each act's sprite as the act becomes current; without a renderer it does nothing.

#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/Tween/Acts/TweenActs1.h"

namespace QvTool {

class TweenActsSpriteRendererSetSprite : public TweenActs1<Engine::Ref<Engine::Sprite>> {
    ENGINE_TYPE(TweenActsSpriteRendererSetSprite, "QvTool.TweenActsSpriteRendererSetSprite",
                TweenActs1<Engine::Ref<Engine::Sprite>>)
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    /// Fields "actParams", "spriteRenderer".
    static void Reflect(Engine::Reflector<TweenActsSpriteRendererSetSprite>& r);

protected:
    void Awake() override;
    void OnTweenActEnter(TweenActParam1<Engine::Ref<Engine::Sprite>>& act) override;
};

}  // namespace QvTool
