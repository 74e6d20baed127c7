#pragma once
// TemplatePool: a named template pool (see _TemplatePool) of clones of one `template`.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Pool/_TemplatePool.h"

namespace QvTool {

class TemplatePool : public _TemplatePool {
    ENGINE_TYPE(TemplatePool, "QvTool.TemplatePool", _TemplatePool)
public:
    Engine::Ref<Engine::SceneObject> template_;

    Engine::SceneObject* GetTemplate() override { return template_.Get(); }

    /// Fields "poolName", "template".
    static void Reflect(Engine::Reflector<TemplatePool>& r);
};

}  // namespace QvTool
