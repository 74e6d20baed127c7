/*
 * Joins the group first, then puts the group's remembered alpha on its own renderer.
 */
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer_GetAlpha.h"

namespace QvTool {

void QvGroupSpriteRenderer_GetAlpha::OnEnable() {
    QvGroupSpriteRenderer::OnEnable();
    SetAlpha(GetAlpha(groupName, 1));
}

}  // namespace QvTool
