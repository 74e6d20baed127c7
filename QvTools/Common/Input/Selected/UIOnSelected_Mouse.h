#pragma once
// UIOnSelected_Mouse: imgSelect enabled while the pointer is over it; off when it wakes. Main
// thread only.

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "QvTools/Common/Input/Selected/BaseOnSelected_Mouse.h"

namespace QvTool {

class UIOnSelected_Mouse : public BaseOnSelected_Mouse {
    ENGINE_TYPE(UIOnSelected_Mouse, "QvTool.UIOnSelected_Mouse", BaseOnSelected_Mouse)
public:
    Engine::Ref<Engine::Image> imgSelect;

    void OnEnter() override {
        if (imgSelect) imgSelect->SetEnabled(true);
    }
    void OnExit() override {
        if (imgSelect) imgSelect->SetEnabled(false);
    }

    /// Field "imgSelect".
    static void Reflect(Engine::Reflector<UIOnSelected_Mouse>& r);

protected:
    void Awake() override { OnExit(); }
};

}  // namespace QvTool
