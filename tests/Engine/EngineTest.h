#pragma once
// The engine layer's test fixture: every test starts on a fresh headless engine — no scene, nothing
// scheduled, the virtual clock at 0, Random seeded with 1 — and every scene it made is torn down
// (with OnDisable/OnDestroy) after it.

#include <gtest/gtest.h>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/UI/LayoutRebuilder.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Random::InitState(1);
    }
    void TearDown() override {
        Engine::SceneManager::DestroyAllScenes();
        Engine::Scheduler::Reset();
        Engine::FrameLoop::Reset();
        Engine::Application::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::RenderPipeline::Reset();
        Engine::Screen::Reset();
        Engine::SortingLayer::Reset();
        Engine::RenderAssets::Reset();
        Engine::AudioSystem::Reset();
    }

    /// Runs `n` whole frames of `dt` seconds each on the virtual clock.
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::Step(dt);
    }
};
