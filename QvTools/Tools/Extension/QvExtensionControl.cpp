/*
 * Applies small settings to interface controls and skips a null control. The input helpers end in
 * one function that sets the validation and adds a listener. The texture offset and scale live on
 * a material, so that helper first gets one from a table kept for the whole run, then writes to it
 * and hands it to the image.
 */
#include "QvTools/Tools/Extension/QvExtensionControl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace QvTool::QvExtension {
namespace {

struct ImageMaterial {
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Material> material;
};

// One material per image, so repeated offset changes do not pile up materials.
std::vector<ImageMaterial>& ImageMaterials() {
    static std::vector<ImageMaterial> entries;
    return entries;
}

Engine::Material* MaterialFor(Engine::Image* img) {
    std::vector<ImageMaterial>& entries = ImageMaterials();
    // Entries whose image or material has died go first, so the search below compares live images
    // only. Erasing after the search would invalidate its iterator.
    std::erase_if(entries, [](const ImageMaterial& e) { return !e.image || !e.material; });
    auto it = std::ranges::find_if(entries, [img](const ImageMaterial& e) { return e.image == img; });
    // The remembered material is reused only while the image still shows it. If other code has set
    // another material, a new one is made, so the offset and scale are not written into that other
    // material.
    if (it != entries.end() && it->material.Get() == img->material()) return it->material.Get();
    Engine::Material* material = Engine::Material::Create("UI/Unlit/Transparent");
    if (it != entries.end()) {
        it->material = material;
    } else {
        entries.push_back({Engine::Ref<Engine::Image>(img), Engine::Ref<Engine::Material>(material)});
    }
    return material;
}

}  // namespace

void AddMethodToInput(Engine::InputField* inputF, std::function<void(std::string)> method,
                      Engine::InputField::CharacterValidation inputType) {
    if (!inputF) return;
    inputF->SetCharacterValidation(inputType);
    inputF->onEndEdit.AddListener(std::move(method));
}

void AddMethodToIntInput(Engine::InputField* inputF, std::function<void(std::string)> method) {
    AddMethodToInput(inputF, std::move(method), Engine::InputField::CharacterValidation::Integer);
}

void AddMethodToFloatInput(Engine::InputField* inputF, std::function<void(std::string)> method) {
    AddMethodToInput(inputF, std::move(method), Engine::InputField::CharacterValidation::Decimal);
}

void SetButtonColor(Engine::Button* btn, bool canClick) {
    if (!btn) return;
    btn->transition = canClick ? Engine::Selectable::Transition::ColorTint : Engine::Selectable::Transition::None;
    if (Engine::Image* image = btn->image()) {
        image->SetColor(canClick ? Engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
}

void SetSprite(Engine::Image* img, Engine::Sprite* sprite) {
    if (!img) return;
    img->SetSprite(sprite);
    img->SetEnabled(sprite != nullptr);
}

void SetImageOffserAndScale(Engine::Image* img, const Engine::Vector2& offser, const Engine::Vector2& scale) {
    if (!img) return;
    Engine::Material* material = MaterialFor(img);
    material->mainTextureOffset = offser;
    material->mainTextureScale = scale;
    img->SetMaterial(material);
    // A reused material is the same object the image already holds, with only its fields changed,
    // so the refresh is asked for explicitly.
    img->SetMaterialDirty();
}

}  // namespace QvTool::QvExtension
