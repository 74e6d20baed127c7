#pragma once
// IMeshModifier: a component that rewrites a graphic's mesh at each rebuild.
//
// Graphic::Rebuild fills a VertexHelper through OnPopulateMesh, then calls ModifyMesh on every
// component of the graphic's object that implements this interface, in component order; a
// modifier that is a Behaviour is skipped while it is not active and enabled. Main thread only.

namespace Engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Engine
