/*
 * Picks a template for each new clone; a reused object keeps the one it was cloned from.
 */
#include "QvTools/Pool/TemplatePool_Random.h"

#include "QvTools/Tools/Extension/QvExtensionCollection.h"

namespace QvTool {

Engine::SceneObject* TemplatePool_Random::GetTemplate() {
    if (templates.empty()) return nullptr;
    // An empty entry in the list yields nullptr, which CreateObj logs as having no template.
    return (noRepeat ? QvExtension::GetRandom(templates, lastIndex) : QvExtension::GetRandom(templates)).Get();
}

void TemplatePool_Random::Reflect(Engine::Reflector<TemplatePool_Random>& r) {
    r.Field("templates", &TemplatePool_Random::templates).Field("noRepeat", &TemplatePool_Random::noRepeat);
}

}  // namespace QvTool
