#pragma once
// Fixture for tests that feed the legacy input: the queue and every held key start empty, and the
// Input phase handler is installed so that frames apply the queue.

#include "Engine/EngineTest.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Input/Input.h"

class InputTestFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Install();
        Engine::Cursor::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Input::Reset();
        Engine::Cursor::Reset();
    }
};
