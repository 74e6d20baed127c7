/*
 * Runs the tests with the Rulo types registered beforehand.
 */
#include <gtest/gtest.h>

#include "Script/RuloTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Rulo::RegisterTypes();
    return RUN_ALL_TESTS();
}
