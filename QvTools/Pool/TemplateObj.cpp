/*
 * Returns the object through its bound pool, then drops the binding, so a second Despawn does
 * nothing.
 */
#include "QvTools/Pool/TemplateObj.h"

#include "QvTools/Pool/_TemplatePool.h"

namespace QvTool {

void TemplateObj::Despawn(bool isDestroy) {
    if (_TemplatePool* owner = pool.Get()) _TemplatePool::Despawn(owner, this, isDestroy);
    pool = nullptr;
}

std::string TemplateObj::ToText() const { return name() + " (" + GetType().fullName + ")"; }

}  // namespace QvTool
