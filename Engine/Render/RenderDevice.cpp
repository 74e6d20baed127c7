/*
 * Plays a draw list as one frame: Begin, its commands in order, End.
 */
#include "Engine/Render/RenderDevice.h"

namespace Engine {

void RenderDevice::Submit(const DrawList& list) {
    Begin(list.width, list.height, list.clearColor);
    for (const DrawCommand& command : list.commands) Draw(command);
    End();
}

}  // namespace Engine
