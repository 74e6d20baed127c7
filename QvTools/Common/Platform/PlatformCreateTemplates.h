#pragma once
// PlatformCreateTemplates: instantiates every template meant for the platform class under a parent,
// in order, then removes itself (at the end of the frame; its object stays).
//
// Instances are made as PlatformCreateTemplate makes them. With `siblingStartIndex` 0 or more they
// take consecutive sibling indexes from it; missing entries are skipped and take no index.
// Main thread only.

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Platform/PlatformBaseBehaviour.h"

namespace QvTool {

class PlatformCreateTemplates : public PlatformBaseBehaviour {
    ENGINE_TYPE(PlatformCreateTemplates, "QvTool.PlatformCreateTemplates", PlatformBaseBehaviour)
public:
    using Templates = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// Where instances go; its own object when not set.
    Engine::Ref<Engine::SceneObject> goParent;
    Templates prbsMobiles;
    Templates prbsPC;
    Templates prbsConsole;
    /// The first instance's sibling index; below 0 instances stay where instantiation put them.
    int siblingStartIndex = -1;
    bool isChangeLayer = true;
    bool isTemplateSize = false;

    /// `goParent` when it is alive, else its own object.
    Engine::SceneObject* Parent() const;
    /// Instantiates each set template of `templates` under Parent(), then destroys this component.
    virtual void CreateTemplate(const Templates& templates);

    /// Fields "goParent", "prbsMobiles", "prbsPC", "prbsConsole", "siblingStartIndex",
    /// "isChangeLayer", "isTemplateSize".
    static void Reflect(Engine::Reflector<PlatformCreateTemplates>& r);

protected:
    void OnMobiles() override { CreateTemplate(prbsMobiles); }
    void OnPC() override { CreateTemplate(prbsPC); }
    void OnConsole() override { CreateTemplate(prbsConsole); }
};

}  // namespace QvTool
