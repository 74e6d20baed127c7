#pragma once
// Material: a shader by name with its colour and textures.
//
// The software path knows no shader programs: every shader draws its main texture, tinted by
// `color`, with the uvs scaled by mainTextureScale then moved by mainTextureOffset. Shader names
// ("Sprites/Default", "UI/Default", "UI/Unlit/Transparent", ...) are kept for code that asks for
// them. Textures are stored by property name; "_MainTex" is the main texture, "_Color" the colour.
// Main thread only.

#include <map>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Asset.h"

namespace Engine {

class Material : public Asset {
    ENGINE_TYPE(Material, "Engine.Material", Asset)
public:
    Material() = default;
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}
    /// A copy of every setting (a new object: Refs to `other` do not see it).
    Material(const Material& other);

    /// A new material of that shader, owned by RenderAssets.
    static Material* Create(const std::string& shaderName);
    /// A copy of `source`, owned by RenderAssets, named "<name> (Instance)"; nullptr for nullptr.
    static Material* Instantiate(const Material* source);
    /// The material sprite renderers use when they have none ("Sprites/Default").
    static Material* defaultSpriteMaterial();
    /// The material interface graphics use when they have none ("UI/Default").
    static Material* defaultUIMaterial();

    std::string shaderName = "Sprites/Default";
    Color color = Color::white();
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::one();

    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }
    /// nullptr when no texture of that name was set (or it was destroyed).
    Texture2D* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Texture2D* texture);
    bool HasProperty(const std::string& name) const;
    /// "_Color" sets `color`; other names are kept and read back by GetColor.
    void SetColor(const std::string& name, const Color& value);
    /// White for a name never set.
    Color GetColor(const std::string& name) const;
    /// Only "_MainTex" has an offset and scale here; other names are ignored.
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    void SetTextureScale(const std::string& name, const Vector2& scale);

    /// Fields "shaderName", "color", "mainTextureOffset", "mainTextureScale".
    static void Reflect(Reflector<Material>& r);

private:
    std::map<std::string, Ref<Texture2D>> m_textures;
    std::map<std::string, Color> m_colors;
};

}  // namespace Engine
