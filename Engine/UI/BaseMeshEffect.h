#pragma once
// BaseMeshEffect: the base of mesh modifier components (gradients, shadows, outlines).
//
// It marks the graphic on its object dirty when it is enabled or disabled (destroying disables), so the next
// rebuild applies or drops it; a subclass calls graphic()->SetVerticesDirty() when one of its own
// settings changes. Main thread only.

#include "Engine/UI/IMeshModifier.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Graphic;

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
    ENGINE_TYPE(BaseMeshEffect, "Engine.BaseMeshEffect", UIBehaviour)
public:
    /// The Graphic on its object; nullptr when there is none.
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkGraphicDirty() const;
};

}  // namespace Engine
