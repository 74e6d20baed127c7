#pragma once
// QvGroupSpriteRenderer_GetAlpha: a sprite-renderer group member that, each time it is enabled,
// takes its group's remembered alpha (1 when none was recorded). Main thread only.

#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer.h"

namespace QvTool {

class QvGroupSpriteRenderer_GetAlpha : public QvGroupSpriteRenderer {
    ENGINE_TYPE(QvGroupSpriteRenderer_GetAlpha, "QvTool.QvGroupSpriteRenderer_GetAlpha", QvGroupSpriteRenderer)

protected:
    void OnEnable() override;
};

}  // namespace QvTool
