#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, texts, custom meshes).
//
// A graphic under an active canvas keeps a mesh in its own local space (canvas units relative to
// its pivot). Changing what the mesh shows marks it dirty (SetVerticesDirty, SetMaterialDirty,
// SetLayoutDirty); the canvas update before drawing rebuilds dirty graphics once: OnPopulateMesh
// fills a VertexHelper (the default is one quad over GetPixelAdjustedRect in color(), uvs 0..1),
// then every active, enabled IMeshModifier on the object runs in component order. Marking a dirty
// graphic again does nothing more; Rebuild() may also be called directly.
//
// Colours: vertex colours carry color() (modifiers may rewrite them). When drawn they are
// multiplied by tint() (the state tint of selectables, which does not rebuild the mesh), by the
// material's colour and by the effective CanvasGroup alpha. A colour of alpha 0.01 is still a hit
// target: Raycast ignores colour.
//
// canvas() is the nearest active, enabled Canvas on the object or above it (nullptr when none);
// graphics without one are neither drawn nor hit. Main thread only.

#include "Engine/Core/Color.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;

class Graphic : public UIBehaviour {
    ENGINE_TYPE(Graphic, "Engine.Graphic", UIBehaviour)
public:
    Color color() const { return m_color; }
    /// Setting the colour it has does nothing; otherwise the vertices are rebuilt.
    void SetColor(const Color& value);

    /// A multiplier applied at draw time on top of the vertex colours (white by default).
    Color tint() const { return m_tint; }
    void SetTint(const Color& value) { m_tint = value; }

    /// Whether pointer raycasts can hit it.
    bool raycastTarget = true;

    /// The material set on it; defaultMaterial() when none is set.
    Material* material() const;
    /// nullptr goes back to the default material.
    void SetMaterial(Material* value);
    virtual Material* defaultMaterial() const;
    /// The material used to draw (material(); subclasses may swap it).
    virtual Material* materialForRendering() const;
    /// The texture its uvs refer to: the material's main texture, else Texture2D::whiteTexture().
    virtual Texture2D* mainTexture() const;

    Canvas* canvas() const;
    /// Its place in its canvas's draw order (0 first) as of the last draw or registry walk; -1
    /// when it has not been placed.
    int depth() const { return m_depth; }

    void SetVerticesDirty();
    void SetMaterialDirty();
    /// Asks the layout to recompute the sizes around it (LayoutRebuilder).
    void SetLayoutDirty();
    void SetAllDirty();
    bool verticesDirty() const { return m_verticesDirty; }

    /// Rebuilds the mesh now (and clears the dirty flags).
    virtual void Rebuild();
    /// The mesh of the last rebuild, in local space.
    const UIMesh& mesh() const { return m_mesh; }

    /// True when the screen point lies in its rect (in eventCamera's view; nullptr for overlay
    /// canvases) and every active raycast filter on it and above allows the point; a CanvasGroup
    /// with blocksRaycasts false above (up to one with ignoreParentGroups) refuses it.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    /// Its rect, with the corners snapped to whole pixels when its canvas is pixel perfect.
    Rect GetPixelAdjustedRect() const;
    /// A local point snapped to the pixel grid of a pixel-perfect canvas (unchanged otherwise).
    Vector2 PixelAdjustPoint(const Vector2& point) const;

    /// Fields "color", "material", "raycastTarget".
    static void Reflect(Reflector<Graphic>& r);

protected:
    Graphic() = default;

    /// Gives the object a RectTransform when it has a plain Transform.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

    /// Fills the mesh; the default is a quad over GetPixelAdjustedRect() in color().
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    friend class Canvas;
    friend class CanvasBatcher;
    friend struct CanvasUpdateRegistry;
    friend struct GraphicRegistry;

    void RunMeshModifiers(VertexHelper& vh);

    Color m_color = Color::white();
    Color m_tint = Color::white();
    Ref<Material> m_material;
    UIMesh m_mesh;
    bool m_verticesDirty = true;
    bool m_materialDirty = true;
    bool m_queued = false;
    int m_depth = -1;
};

}  // namespace Engine
