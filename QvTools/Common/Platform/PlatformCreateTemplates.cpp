/*
 * Instantiates a whole list of templates in one pass and then has its own component destroyed, as
 * nothing is left for it to do.
 */
#include "QvTools/Common/Platform/PlatformCreateTemplates.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool {

Engine::SceneObject* PlatformCreateTemplates::Parent() const { return goParent ? goParent.Get() : sceneObject(); }

void PlatformCreateTemplates::CreateTemplate(const Templates& templates) {
    int index = siblingStartIndex;
    // A copy: instancing wakes the clones, whose hooks may change the list.
    for (const Engine::Ref<Engine::SceneObject>& tmpl : Templates(templates)) {
        if (!tmpl) continue;
        // Parent() is asked again for each entry, so if goParent dies during the loop the
        // remaining instances go under this object.
        Engine::SceneObject* instance = QvExtension::AddSceneObject(Parent(), tmpl.Get(), isChangeLayer, isTemplateSize);
        // The index advances only for an instance that was made: starting at 2 with the entries A,
        // empty, B, A takes 2 and B takes 3.
        if (instance && index >= 0) instance->transform()->SetSiblingIndex(index++);
    }
    // Also reached when the list is empty.
    Engine::Destroy(this);
}

void PlatformCreateTemplates::Reflect(Engine::Reflector<PlatformCreateTemplates>& r) {
    r.Field("goParent", &PlatformCreateTemplates::goParent)
        .Field("prbsMobiles", &PlatformCreateTemplates::prbsMobiles)
        .Field("prbsPC", &PlatformCreateTemplates::prbsPC)
        .Field("prbsConsole", &PlatformCreateTemplates::prbsConsole)
        .Field("siblingStartIndex", &PlatformCreateTemplates::siblingStartIndex)
        .Field("isChangeLayer", &PlatformCreateTemplates::isChangeLayer)
        .Field("isTemplateSize", &PlatformCreateTemplates::isTemplateSize);
}

}  // namespace QvTool
