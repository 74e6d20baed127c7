#pragma once
// The toolkit's test fixture: every test starts on a fresh headless engine — no scene, nothing
// scheduled, no routine, posted task or delayed invoke, the virtual clock at 0, Random seeded
// with 1, the toolkit clock and its time counters as at start-up — and everything it made is torn
// down (with OnDisable/OnDestroy) after it. QvToolsLogTest also keeps the lines logged meanwhile.

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/LogLines.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "QvTools/Common/Platform/PlatformUtils.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

class QvToolsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    /// Runs `n` whole frames of `dt` seconds each on the virtual clock.
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::Step(dt);
    }

private:
    static void ResetWorld() {
        Engine::SceneManager::DestroyAllScenes();
        Engine::Scheduler::Reset();
        // Time, routines, posted tasks and delayed invokes.
        Engine::FrameLoop::Reset();
        Engine::Application::Reset();
        QvTool::_StaticQvTimeCount::Reset();
        QvTool::QvTime::Reset();
        QvTool::PlatformUtils::Reset();
        Engine::AudioSystem::Reset();
        Engine::Random::InitState(1);
    }
};

/// QvToolsTest that also records the lines logged during the test (LogLines' infos and errors).
class QvToolsLogTest : public QvToolsTest, protected LogLines {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        Listen();
    }
    void TearDown() override {
        StopListening();
        QvToolsTest::TearDown();
    }
};
