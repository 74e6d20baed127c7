#pragma once
// OnSelectedHandler: clicks and submits on its object click clickHandler's receivers; a press on
// clickHandler's own selectable selects this object. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/Selected/OnSelectedActiveObj.h"

namespace QvTool {

class OnSelectedHandler : public OnSelectedActiveObj {
    ENGINE_TYPE(OnSelectedHandler, "QvTool.OnSelectedHandler", OnSelectedActiveObj)
public:
    Engine::Ref<Engine::SceneObject> clickHandler;

    void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }
    void OnSubmit(Engine::BaseEventData&) override { OnClick(); }
    /// clickHandler's click receivers get a click with a new pointer event.
    void OnClick();

    /// Field "clickHandler".
    static void Reflect(Engine::Reflector<OnSelectedHandler>& r);

protected:
    void OnCreate() override;
};

}  // namespace QvTool
