#pragma once
// OnSelectedActiveObj: the selected look is goSelected active; hovering shows it, leaving hides it
// (also while selected). Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/Selected/OnSelectedBase.h"

namespace Engine {
class Selectable;
}

namespace QvTool {

class OnSelectedActiveObj : public OnSelectedBase {
    ENGINE_TYPE(OnSelectedActiveObj, "QvTool.OnSelectedActiveObj", OnSelectedBase)
public:
    Engine::Ref<Engine::SceneObject> goSelected;

    void OnSelect() override;
    void OnDeselect() override;
    void _OnMouseEnter() override { OnSelect(); }
    void _OnMouseExit() override { OnDeselect(); }

    /// A press on `selectable` (when given) selects this object instead.
    void AddSelectTargetCom(Engine::Selectable* selectable);
    /// Makes sure this object has a selectable, with no transition.
    void AddSelectable();

    /// Field "goSelected".
    static void Reflect(Engine::Reflector<OnSelectedActiveObj>& r);
};

}  // namespace QvTool
