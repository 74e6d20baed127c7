#pragma once
// UIOnSelected_GamePad: image enabled while selected; unselected when it wakes. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "QvTools/Common/Input/Selected/BaseOnSelected_GamePad.h"

namespace QvTool {

class UIOnSelected_GamePad : public BaseOnSelected_GamePad {
    ENGINE_TYPE(UIOnSelected_GamePad, "QvTool.UIOnSelected_GamePad", BaseOnSelected_GamePad)
public:
    Engine::Ref<Engine::Image> image;

    void OnSelect() override {
        if (image) image->SetEnabled(true);
    }
    void OnDeselect() override {
        if (image) image->SetEnabled(false);
    }

    /// Field "image".
    static void Reflect(Engine::Reflector<UIOnSelected_GamePad>& r);

protected:
    void Awake() override { OnDeselect(); }
};

}  // namespace QvTool
