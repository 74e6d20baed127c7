#pragma once
// Fixture of the platform-class tests: the build answers as `platform` until the test ends, and the
// platform class is settled afresh from it.

#include "Engine/Platform/Application.h"
#include "QvTools/Common/Platform/PlatformUtils.h"
#include "QvTools/QvToolsTest.h"

class PlatformTest : public QvToolsTest {
protected:
    void TearDown() override {
        RunAs(std::nullopt);
        QvToolsTest::TearDown();
    }

    static void RunAs(std::optional<Engine::RuntimePlatform> platform) {
        Engine::Application::platformOverride = platform;
        QvTool::PlatformUtils::Reset();
    }
};
