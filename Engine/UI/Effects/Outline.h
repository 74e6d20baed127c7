#pragma once
// Outline: a Shadow drawn four times, moved by (±x, ±y) of effectDistance, so the graphic gets a
// rim on every side. Main thread only.

#include "Engine/UI/Effects/Shadow.h"

namespace Engine {

class Outline : public Shadow {
    ENGINE_TYPE(Outline, "Engine.Outline", Shadow)
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine
