/*
 * Starts the level list on the board through BeginGame and routes its two outcomes to OnFinished
 * and OnFailed, through references tested before each call.
 */
#include "Script/UIPanel/TapOpenRuloPanel.h"

namespace Rulo {

void TapOpenRuloPanel::OnClickOpenPanel() {
    if (!curPanel) return;
    Engine::Ref<TapOpenRuloPanel> self(this);
    curPanel->BeginGame(
        GetLevels(),
        [self] {
            if (self) self->OnFinished();
        },
        [self] {
            if (self) self->OnFailed();
        },
        0, nullptr);
}

void TapOpenRuloPanel::Reflect(Engine::Reflector<TapOpenRuloPanel>& r) {
    ReflectBase(r);
    r.Field("onFailed", &TapOpenRuloPanel::onFailed);
}

}  // namespace Rulo
