#pragma once
// ImageColorValueSetter: tints an image by a piece number through the manager's piece pair
// (ColorConfigManager::GetItemBgColor). It joins ColorConfigManager::listItems when it starts and
// leaves when destroyed; told a new pair, it re-tints with the number it was last given.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Script/ColorConfig/IColorChange.h"

namespace Rulo {

class ImageColorValueSetter : public Engine::Behaviour, public IColorChange {
    ENGINE_TYPE(ImageColorValueSetter, "Rulo.ImageColorValueSetter", Engine::Behaviour)
public:
    /// Its own object's graphic when left empty.
    Engine::Ref<Engine::Graphic> image;
    /// The number it was last given.
    int preNum = 0;

    void RefreshImage(int num);
    /// Re-tints with preNum from the manager's current pair (`unit` itself is not read).
    void RefreshColor(const ColorUnit& unit) override;

    /// Field "image"; method "RefreshImage".
    static void Reflect(Engine::Reflector<ImageColorValueSetter>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Tint();
};

}  // namespace Rulo
