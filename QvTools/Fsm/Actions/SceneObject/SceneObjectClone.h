#pragma once
// SceneObjectClone: on enter, clones `template` under `parent` (QvExtension::AddSceneObject with
// `changeLayer` and `isTemplateSize`) and writes the clone to `storeObj` unless it is unbound; then
// finishes, also when there is no template.

#include <string>

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class SceneObjectClone : public FsmStateAction {
    ENGINE_TYPE(SceneObjectClone, "QvTool.Fsm.Actions.SceneObjectClone", FsmStateAction)
public:
    FsmSceneObject parent;
    /// Authored as "template" (a keyword here).
    FsmSceneObject template_;
    bool changeLayer = true;
    bool isTemplateSize = false;
    FsmSceneObject storeObj;

    void OnEnter() override;
    /// "no template" when none is chosen.
    std::string ErrorCheck() const override;
    /// Makes `parent` a constant holding the host's own object.
    void Reset() override;

    /// Fields "parent", "template", "changeLayer", "isTemplateSize", "storeObj".
    static void Reflect(Engine::Reflector<SceneObjectClone>& r);
};

}  // namespace QvTool::Fsm::Actions
