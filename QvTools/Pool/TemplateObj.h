#pragma once
// TemplateObj: marks an object of a named template pool and knows the pool that handed it out
// (none once returned through Despawn). Destroying it (or its object) returns it to that pool as
// destroyed, so that it leaves the pool's in-use list. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class _TemplatePool;

class TemplateObj : public Engine::Behaviour {
    ENGINE_TYPE(TemplateObj, "QvTool.TemplateObj", Engine::Behaviour)
public:
    Engine::Ref<_TemplatePool> pool;

    void Init(_TemplatePool* owner) { pool = owner; }
    /// Returns it to its pool while that lives; unbinds it either way.
    void Despawn(bool isDestroy);
    /// "<object name> (QvTool.TemplateObj)", for log lines.
    std::string ToText() const;

protected:
    void OnDestroy() override { Despawn(true); }
};

}  // namespace QvTool
