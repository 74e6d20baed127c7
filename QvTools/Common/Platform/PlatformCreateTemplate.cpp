/*
 * Makes an instance of the template that the platform hook passes in, keeps a reference to it and,
 * if an index is set, moves it among its siblings.
 */
#include "QvTools/Common/Platform/PlatformCreateTemplate.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool {

Engine::SceneObject* PlatformCreateTemplate::Parent() const { return goParent ? goParent.Get() : sceneObject(); }

void PlatformCreateTemplate::CreateTemplate(const Engine::SceneObject* tmpl) {
    if (!tmpl) return;
    // A further call only replaces the reference; the earlier instance is not destroyed here.
    CurInstance = QvExtension::AddSceneObject(Parent(), tmpl, isChangeLayer, isTemplateSize);
    // Index 0 counts as set; only negative values skip the move.
    if (CurInstance && siblingIndex >= 0) CurInstance->transform()->SetSiblingIndex(siblingIndex);
}

void PlatformCreateTemplate::Reflect(Engine::Reflector<PlatformCreateTemplate>& r) {
    r.Field("goParent", &PlatformCreateTemplate::goParent)
        .Field("prbMobiles", &PlatformCreateTemplate::prbMobiles)
        .Field("prbPC", &PlatformCreateTemplate::prbPC)
        .Field("prbConsole", &PlatformCreateTemplate::prbConsole)
        .Field("isChangeLayer", &PlatformCreateTemplate::isChangeLayer)
        .Field("isTemplateSize", &PlatformCreateTemplate::isTemplateSize)
        .Field("siblingIndex", &PlatformCreateTemplate::siblingIndex);
}

}  // namespace QvTool
