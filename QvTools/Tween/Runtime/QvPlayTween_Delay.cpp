/*
 * Puts an optional wait in front of the base class's group play, keeping the direction asked for
 * at the call.
 */
#include "QvTools/Tween/Runtime/QvPlayTween_Delay.h"

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvTool {

void QvPlayTween_Delay::Reflect(Engine::Reflector<QvPlayTween_Delay>& r) {
    r.Field("delay", &QvPlayTween_Delay::delay).Field("ignoreTime", &QvPlayTween_Delay::ignoreTime);
}

void QvPlayTween_Delay::DoPlay(TweenDirection dir) {
    if (delay <= 0.0f) {
        QvPlayTween::DoPlay(dir);
        return;
    }
    Engine::Ref<QvPlayTween_Delay> self(this);
    QvExtension::LaunchAfterTime(this, delay, ignoreTime, [self, dir] {
        // Names the base version outright, since a virtual call would come back here and wait
        // again.
        if (QvPlayTween_Delay* play = self.Get()) play->QvPlayTween::DoPlay(dir);
    });
}

}  // namespace QvTool
