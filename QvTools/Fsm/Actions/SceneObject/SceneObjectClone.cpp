/*
 * Makes one copy of a template object on enter, reading parent, template and options at that
 * moment, and hands the result to a variable if one is bound.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectClone.h"

#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool::Fsm::Actions {

void SceneObjectClone::OnEnter() {
    if (Engine::SceneObject* tmpl = template_.Value().Get()) {
        Engine::SceneObject* clone =
            QvExtension::AddSceneObject(parent.Value().Get(), tmpl, changeLayer, isTemplateSize);
        // This sits inside the template check, so without a template storeObj keeps whatever it
        // held before.
        if (!storeObj.IsNone()) storeObj.SetValue(Engine::Ref<Engine::SceneObject>(clone));
    }
    Finish();
}

void SceneObjectClone::Reset() {
    QvFsm* host = Owner();
    // Only parent is replaced; the template, the two flags and storeObj keep their values.
    parent = FsmSceneObject(host ? host->sceneObject() : nullptr);
}

std::string SceneObjectClone::ErrorCheck() const {
    if (template_.IsUnset()) return "no template: template names no object to clone";
    return {};
}

void SceneObjectClone::Reflect(Engine::Reflector<SceneObjectClone>& r) {
    r.Field("parent", &SceneObjectClone::parent).Field("template", &SceneObjectClone::template_);
    r.Field("changeLayer", &SceneObjectClone::changeLayer).Field("isTemplateSize", &SceneObjectClone::isTemplateSize);
    r.Field("storeObj", &SceneObjectClone::storeObj);
}

}  // namespace QvTool::Fsm::Actions
