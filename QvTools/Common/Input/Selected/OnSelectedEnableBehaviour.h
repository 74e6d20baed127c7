#pragma once
// OnSelectedEnableBehaviour: the selected look is selectBehaviour enabled; hovering shows it,
// leaving hides it. Main thread only.

#include "Engine/Core/Ref.h"
#include "QvTools/Common/Input/Selected/OnSelectedBase.h"

namespace QvTool {

class OnSelectedEnableBehaviour : public OnSelectedBase {
    ENGINE_TYPE(OnSelectedEnableBehaviour, "QvTool.OnSelectedEnableBehaviour", OnSelectedBase)
public:
    Engine::Ref<Engine::Behaviour> selectBehaviour;

    void OnSelect() override {
        if (selectBehaviour) selectBehaviour->SetEnabled(true);
    }
    void OnDeselect() override {
        if (selectBehaviour) selectBehaviour->SetEnabled(false);
    }
    void _OnMouseEnter() override { OnSelect(); }
    void _OnMouseExit() override { OnDeselect(); }

    /// Field "selectBehaviour".
    static void Reflect(Engine::Reflector<OnSelectedEnableBehaviour>& r);
};

}  // namespace QvTool
