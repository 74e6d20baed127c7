/*
 * Draws when the frame count divides evenly: interval 3 draws frames 3, 6 and 9.
 */
#include "Engine/Time/OnDemandRendering.h"

#include "Engine/Time/Time.h"

namespace Engine {

bool OnDemandRendering::willCurrentFrameRender() {
    int interval = renderFrameInterval < 1 ? 1 : renderFrameInterval;
    return Time::frameCount % interval == 0;
}

}  // namespace Engine
