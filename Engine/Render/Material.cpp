/*
 * Stores a material's colours and textures by property name and creates materials. The names
 * "_Color" and, for offset and scale, "_MainTex" lead to public fields, while other colours and
 * all textures live in maps. Create and Instantiate hand their objects to RenderAssets; the two
 * defaults are shared objects made on first use.
 */
#include "Engine/Render/Material.h"

#include <memory>

#include "Engine/Render/RenderAssets.h"

namespace Engine {

Material::Material(const Material& other)
    : Asset(),
      shaderName(other.shaderName),
      color(other.color),
      mainTextureOffset(other.mainTextureOffset),
      mainTextureScale(other.mainTextureScale),
      m_textures(other.m_textures),
      m_colors(other.m_colors) {
    name = other.name;
}

Material* Material::Create(const std::string& shaderName) {
    auto material = std::make_unique<Material>(shaderName);
    material->name = shaderName;
    return RenderAssets::Adopt(std::move(material));
}

Material* Material::Instantiate(const Material* source) {
    if (!source) return nullptr;
    auto copy = std::make_unique<Material>(*source);
    copy->name = source->name + " (Instance)";
    return RenderAssets::Adopt(std::move(copy));
}

Material* Material::defaultSpriteMaterial() {
    // Never destroyed: it must not outlive the slot table it is registered in.
    static Material* material = [] {
        auto* m = new Material("Sprites/Default");
        m->name = "Sprites-Default";
        return m;
    }();
    // Every caller gets this same object, so a change to it shows wherever it is used; Instantiate
    // it first for a private variant.
    return material;
}

Material* Material::defaultUIMaterial() {
    static Material* material = [] {
        auto* m = new Material("UI/Default");
        m->name = "Default UI Material";
        return m;
    }();
    return material;
}

Texture2D* Material::GetTexture(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.Get();
}

// Setting nullptr keeps the entry, so HasProperty still returns true for that name.
void Material::SetTexture(const std::string& name, Texture2D* texture) { m_textures[name] = texture; }

bool Material::HasProperty(const std::string& name) const {
    return name == "_Color" || name == "_MainTex" || m_textures.count(name) > 0 || m_colors.count(name) > 0;
}

void Material::SetColor(const std::string& name, const Color& value) {
    // Stored in the field alone, so the map never holds a second, stale "_Color".
    if (name == "_Color") color = value;
    else m_colors[name] = value;
}

Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color;
    auto it = m_colors.find(name);
    return it == m_colors.end() ? Color::white() : it->second;
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    if (name == "_MainTex") mainTextureOffset = offset;
}

void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    if (name == "_MainTex") mainTextureScale = scale;
}

// The texture and colour maps are not listed, so reflection covers only these four settings.
void Material::Reflect(Reflector<Material>& r) {
    r.Field("shaderName", &Material::shaderName)
        .Field("color", &Material::color)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale);
}

}  // namespace Engine
