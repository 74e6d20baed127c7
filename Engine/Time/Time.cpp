/*
 * Sets every Time value back to its initialiser in the header; a field added there needs its line
 * here as well.
 */
#include "Engine/Time/Time.h"

namespace Engine {

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    time = 0;
    unscaledTime = 0;
    timeAsDouble = 0;
    unscaledTimeAsDouble = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    fixedTime = 0;
    fixedTimeAsDouble = 0;
    maximumDeltaTime = kDefaultMaximumDeltaTime;
    inFixedTimeStep = false;
}

}  // namespace Engine
