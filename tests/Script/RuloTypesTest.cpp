/*
 * Checks that repeated type registration in one process runs through.
 */
#include <gtest/gtest.h>

#include "Script/RuloTypes.h"

TEST(RuloTypes, RegisteringEveryLayerTwiceIsHarmless) {
    Rulo::RegisterTypes();
    Rulo::RegisterTypes();
    SUCCEED();
}
