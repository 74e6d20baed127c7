/*
 * Registers the QvSystem types before GoogleTest runs the linked tests.
 */
#include <gtest/gtest.h>

#include "QvSystem/QvSystemTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QvSystem::RegisterTypes();
    return RUN_ALL_TESTS();
}
