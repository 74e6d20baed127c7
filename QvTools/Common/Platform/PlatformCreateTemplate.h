#pragma once
// PlatformCreateTemplate: instantiates the template meant for the platform class under a parent.
//
// The instance is made with QvExtension::AddSceneObject (local position zero, rotation identity;
// the template's local scale with `isTemplateSize`, else one; the parent's layer with
// `isChangeLayer`). A missing template makes nothing. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Platform/PlatformBaseBehaviour.h"

namespace QvTool {

class PlatformCreateTemplate : public PlatformBaseBehaviour {
    ENGINE_TYPE(PlatformCreateTemplate, "QvTool.PlatformCreateTemplate", PlatformBaseBehaviour)
public:
    /// Where instances go; its own object when not set.
    Engine::Ref<Engine::SceneObject> goParent;
    Engine::Ref<Engine::SceneObject> prbMobiles;
    Engine::Ref<Engine::SceneObject> prbPC;
    Engine::Ref<Engine::SceneObject> prbConsole;
    bool isChangeLayer = true;
    bool isTemplateSize = false;
    /// The instance's sibling index; below 0 it stays where instantiation put it (the last child).
    int siblingIndex = -1;
    /// The instance made; none until then.
    Engine::Ref<Engine::SceneObject> CurInstance;

    /// `goParent` when it is alive, else its own object.
    Engine::SceneObject* Parent() const;
    /// Instantiates `tmpl` under Parent() into CurInstance; nothing for nullptr.
    virtual void CreateTemplate(const Engine::SceneObject* tmpl);

    /// Fields "goParent", "prbMobiles", "prbPC", "prbConsole", "isChangeLayer", "isTemplateSize",
    /// "siblingIndex".
    static void Reflect(Engine::Reflector<PlatformCreateTemplate>& r);

protected:
    void OnMobiles() override { CreateTemplate(prbMobiles.Get()); }
    void OnPC() override { CreateTemplate(prbPC.Get()); }
    void OnConsole() override { CreateTemplate(prbConsole.Get()); }
};

}  // namespace QvTool
