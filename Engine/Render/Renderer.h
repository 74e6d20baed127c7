#pragma once
// Renderer: the base of components that draw in the world (sprite renderers, later particles),
// with the materials and the sorting keys the draw list orders them by.
//
// Enabled renderers on active objects are listed by allRenderers() in the order they were enabled.
// material() gives this renderer its own copy of the shared material on first use (later calls
// return that copy); sharedMaterial() never copies. Main thread only.

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Material.h"

namespace Engine {

class Camera;
class DrawList;

class Renderer : public Behaviour {
    ENGINE_TYPE(Renderer, "Engine.Renderer", Behaviour)
public:
    int sortingOrder = 0;

    int sortingLayerID() const;
    /// An id that names no layer logs an error and changes nothing.
    void SetSortingLayerID(int id);
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    /// A name that is no layer logs an error and changes nothing.
    void SetSortingLayerName(const std::string& name);

    /// The first material, or nullptr.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    /// This renderer's own copy of the first material (made on first use from the shared one, or
    /// from the default material when there is none).
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    /// Every material, each replaced by this renderer's own copy.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

    /// World-space bounds of what it draws.
    virtual Bounds bounds() const { return {}; }
    /// Appends its triangles for `camera` (device space of a target of the list's size).
    virtual void BuildDrawCommands(DrawList& list, const Camera& camera) const = 0;

    /// Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& allRenderers();

    /// Fields "sortingOrder", "sortingLayerName", "materials".
    static void Reflect(Reflector<Renderer>& r);

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_sortingLayerName = "Default";
    std::vector<Ref<Material>> m_materials;
    /// Materials copied by material()/materials(), by slot; they replace the shared ones.
    std::vector<bool> m_instanced;
};

}  // namespace Engine
