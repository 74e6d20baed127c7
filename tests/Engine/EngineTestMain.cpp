/*
 * Starts Google Test, registering the engine's types before tests run.
 */
#include <gtest/gtest.h>

#include "Engine/EngineTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::RegisterTypes();
    return RUN_ALL_TESTS();
}
