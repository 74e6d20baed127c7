#include <gtest/gtest.h>

#include "Engine/Core/TypeRegistry.h"

// The save tools are built, and registered, where RULO_SAVE_TOOLS is on (debug and test builds),
// and left out of release builds.
TEST(LocalDataTypes, SaveToolsAreRegisteredExactlyWhereTheyAreBuilt) {
#if RULO_SAVE_TOOLS
    constexpr bool built = true;
#else
    constexpr bool built = false;
#endif
    for (const char* name : {"QvTool.LocalDataLoader", "QvTool.GMLocalSpaceData", "QvTool._LocalDataSlot",
                             "QvTool.LocalDataSlot", "QvTool.LocalDataSlotCtrl"})
        EXPECT_EQ(Engine::TypeRegistry::Find(name) != nullptr, built) << name;
}
