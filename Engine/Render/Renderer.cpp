/*
 * Keeps the list of enabled renderers and each renderer's sorting layer and material slots.
 * OnEnable and OnDisable maintain the list the pipeline walks. A flag beside each slot records
 * whether its material is this renderer's own copy, so material() and materials() copy a shared
 * one once and the setters make it count as shared again.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Render/SortingLayer.h"

namespace Engine {

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

// The live list: enabling or disabling a renderer while walking it invalidates the walk.
const std::vector<Renderer*>& Renderer::allRenderers() { return Enabled(); }

void Renderer::OnEnable() { Enabled().push_back(this); }

// The list holds plain pointers, so this must run before the renderer is destroyed. Enabling again
// puts it at the end, which changes its place among equal sort keys.
void Renderer::OnDisable() { std::erase(Enabled(), this); }

// The name is what is stored; one that matches no layer, as a reflected value may, falls back to
// id 0.
int Renderer::sortingLayerID() const { return std::max(SortingLayer::NameToID(m_sortingLayerName), 0); }

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Debug::LogError("Renderer::SetSortingLayerID: no sorting layer " + std::to_string(id) + " on '" + name() + "'", this);
        return;
    }
    m_sortingLayerName = SortingLayer::IDToName(id);
}

void Renderer::SetSortingLayerName(const std::string& layer) {
    if (SortingLayer::NameToID(layer) < 0) {
        Debug::LogError("Renderer::SetSortingLayerName: no sorting layer '" + layer + "' on '" + name() + "'", this);
        return;
    }
    m_sortingLayerName = layer;
}

Material* Renderer::sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials.front() = material;
    m_instanced.assign(m_materials.size(), false);
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    // Empty slots stay in as nullptr, so indices match the slots.
    for (const Ref<Material>& m : m_materials) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    m_materials.assign(materials.begin(), materials.end());
    m_instanced.assign(m_materials.size(), false);
}

Material* Renderer::material() {
    if (m_materials.empty()) m_materials.emplace_back();
    // The flags are not a reflected field, so materials set through reflection can leave them at
    // another length.
    m_instanced.resize(m_materials.size(), false);
    // Also copies again when the earlier copy no longer exists.
    if (!m_instanced.front() || !m_materials.front()) {
        Material* source = m_materials.front().Get();
        m_materials.front() = Material::Instantiate(source ? source : Material::defaultSpriteMaterial());
        m_instanced.front() = true;
    }
    return m_materials.front().Get();
}

std::vector<Material*> Renderer::materials() {
    m_instanced.resize(m_materials.size(), false);
    std::vector<Material*> out;
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        // Empty slots stay empty here, whereas material() fills the first from the default
        // material.
        if (!m_instanced[i] && m_materials[i]) {
            m_materials[i] = Material::Instantiate(m_materials[i].Get());
            m_instanced[i] = true;
        }
        out.push_back(m_materials[i].Get());
    }
    return out;
}

void Renderer::Reflect(Reflector<Renderer>& r) {
    r.Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sortingLayerName", &Renderer::m_sortingLayerName)
        .Field("materials", &Renderer::m_materials);
}

}  // namespace Engine
