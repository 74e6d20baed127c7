/*
 * Waits on a timer, then requests a theme and finishes; the timer must be initialised before the
 * first Check.
 */
#include "Script/Theme/ThemeRefresh.h"

#include "QvTools/Fsm/Core/Fsm.h"
#include "Script/Theme/ThemeManager.h"

namespace Rulo {

void ThemeRefresh::OnEnter() {
    timer.Init(*GetFsm(), delay.Value(), type);
    // Checking on entry lets a delay that is already over finish without waiting for an update.
    Check();
}

void ThemeRefresh::OnUpdate() { Check(); }

void ThemeRefresh::Check() {
    if (finished || !timer.IsTimeOver()) return;
    ThemeManager::RefreshTheme();
    Finish();
}

void ThemeRefresh::Reflect(Engine::Reflector<ThemeRefresh>& r) {
    r.Field("delay", &ThemeRefresh::delay).Field("type", &ThemeRefresh::type);
}

}  // namespace Rulo
