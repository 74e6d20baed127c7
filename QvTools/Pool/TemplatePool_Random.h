#pragma once
// TemplatePool_Random: a named template pool (see _TemplatePool) whose new objects clone one of
// `templates`, picked at random; with `noRepeat`, never the previous pick when there are two or
// more. The previous pick starts at 0, so the first pick avoids the first template. Without
// templates nothing can be made (an error line at each try).

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Pool/_TemplatePool.h"

namespace QvTool {

class TemplatePool_Random : public _TemplatePool {
    ENGINE_TYPE(TemplatePool_Random, "QvTool.TemplatePool_Random", _TemplatePool)
public:
    std::vector<Engine::Ref<Engine::SceneObject>> templates;
    bool noRepeat = true;
    /// The index of the previous pick.
    int lastIndex = 0;

    /// nullptr without templates.
    Engine::SceneObject* GetTemplate() override;

    /// Fields "poolName", "templates", "noRepeat".
    static void Reflect(Engine::Reflector<TemplatePool_Random>& r);
};

}  // namespace QvTool
