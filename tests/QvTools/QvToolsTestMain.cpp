/*
 * Registers the toolkit's types before GoogleTest runs the tests.
 */
#include <gtest/gtest.h>

#include "QvTools/QvToolsTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QvTool::RegisterTypes();
    return RUN_ALL_TESTS();
}
