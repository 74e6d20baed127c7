#pragma once
// QvGroupSpriteRenderer_SetAlpha: pushes `alpha` (typically animated) to the sprite renderers of a
// group, once per change: each frame in which `alpha` differs from the last value pushed, every
// member whose renderer shows another alpha takes it. The start value counts as pushed. It does
// not record the group's alpha. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class QvGroupSpriteRenderer_SetAlpha : public Engine::Behaviour {
    ENGINE_TYPE(QvGroupSpriteRenderer_SetAlpha, "QvTool.QvGroupSpriteRenderer_SetAlpha", Engine::Behaviour)
public:
    std::string groupName;
    float alpha = 1;
    /// The last value pushed.
    float preAlpha = 1;

    /// Fields "groupName", "alpha".
    static void Reflect(Engine::Reflector<QvGroupSpriteRenderer_SetAlpha>& r);

protected:
    void Start() override { preAlpha = alpha; }
    void Update() override;
};

}  // namespace QvTool
