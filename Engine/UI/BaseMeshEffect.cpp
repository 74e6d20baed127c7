/*
 * Enabling and disabling both ask the object's graphic for new vertices; without a graphic on the
 * object, neither does anything.
 */
#include "Engine/UI/BaseMeshEffect.h"

#include "Engine/UI/Graphic.h"

namespace Engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() { MarkGraphicDirty(); }

void BaseMeshEffect::OnDisable() { MarkGraphicDirty(); }

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace Engine
