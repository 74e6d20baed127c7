/*
 * Turns the platform class into one virtual call on waking, so subclasses fill in hooks instead of
 * testing the platform.
 */
#include "QvTools/Common/Platform/PlatformBaseBehaviour.h"

namespace QvTool {

void PlatformBaseBehaviour::Awake() {
    switch (CurPlatformType()) {
        case PlatformType::Mobiles: OnMobiles(); break;
        case PlatformType::PC: OnPC(); break;
        case PlatformType::Console: OnConsole(); break;
    }
}

}  // namespace QvTool
