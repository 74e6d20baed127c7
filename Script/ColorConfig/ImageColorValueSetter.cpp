/*
 * Colours a graphic from a remembered piece number. A new number and a change of pair both end in
 * Tint, which asks the manager for the colour anew.
 */
#include "Script/ColorConfig/ImageColorValueSetter.h"

#include "Script/ColorConfig/ColorConfigManager.h"

namespace Rulo {

void ImageColorValueSetter::Start() {
    if (!image) image = GetComponent<Engine::Graphic>();
    ColorConfigManager::AddListener(ColorConfigManager::listItems, this, this);
}

void ImageColorValueSetter::OnDestroy() { ColorConfigManager::RemoveListener(ColorConfigManager::listItems, this); }

void ImageColorValueSetter::RefreshImage(int num) {
    preNum = num;
    Tint();
}

void ImageColorValueSetter::RefreshColor(const ColorUnit&) { Tint(); }

void ImageColorValueSetter::Tint() {
    // Looked up here as well, so a number given before Start still finds its graphic. Without a
    // graphic or a manager the colour stays, and preNum waits for the next tint.
    if (!image) image = GetComponent<Engine::Graphic>();
    if (!image) return;
    if (ColorConfigManager* manager = ColorConfigManager::instance()) image->SetColor(manager->GetItemBgColor(preNum));
}

void ImageColorValueSetter::Reflect(Engine::Reflector<ImageColorValueSetter>& r) {
    r.Field("image", &ImageColorValueSetter::image).Method("RefreshImage", &ImageColorValueSetter::RefreshImage);
}

}  // namespace Rulo
