/*
 * Reflects only the template here; the base class reflects poolName.
 */
#include "QvTools/Pool/TemplatePool.h"

namespace QvTool {

void TemplatePool::Reflect(Engine::Reflector<TemplatePool>& r) { r.Field("template", &TemplatePool::template_); }

}  // namespace QvTool
