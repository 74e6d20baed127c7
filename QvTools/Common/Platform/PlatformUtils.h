#pragma once
// PlatformUtils: the platform class of the running build, settled on first use and fixed for the run.
//
// Desktop players and editors and the web player are PC; the iPhone and Android players are Mobiles;
// every other platform (consoles, and any added later) is Console. Main thread only.

#include "QvTools/Common/Platform/PlatformType.h"

namespace QvTool {

struct PlatformUtils {
    /// The class once settled.
    static inline PlatformType mType = PlatformType::PC;
    /// Set once the class has been settled.
    static inline bool isInit = false;

    /// The class, computed from Engine::Application::platform() on the first call; later calls
    /// return it without asking again.
    static PlatformType CurPlatformType();
    static bool IsPc() { return CurPlatformType() == PlatformType::PC; }
    static bool IsConsole() { return CurPlatformType() == PlatformType::Console; }
    static bool IsMobiles() { return CurPlatformType() == PlatformType::Mobiles; }

    /// The class tooling may simulate: the named parameter "SimulationPlatform". Nothing at run time
    /// reads these two; the running class always comes from the platform.
    static PlatformType customPlatform();
    static bool isSimulationCustom();

    /// Back to the state at start-up, unsettled (tests).
    static void Reset();
};

}  // namespace QvTool
