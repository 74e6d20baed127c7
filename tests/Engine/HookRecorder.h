#pragma once
// A behaviour for lifecycle tests: records each hook call as "<object name>.<Hook>" and then runs
// the action scripted for that text, if any.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/EngineTest.h"

class HookRecorder : public Engine::Behaviour {
    ENGINE_TYPE(HookRecorder, "Tests.HookRecorder", Engine::Behaviour)
public:
    static inline std::vector<std::string> calls;
    static inline std::map<std::string, std::function<void(HookRecorder&)>> actions;

    static void Reset() {
        calls.clear();
        actions.clear();
    }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) {
        const std::string call = name() + "." + hook;
        calls.push_back(call);
        auto it = actions.find(call);
        // A copy: the action may destroy this behaviour or change the table.
        if (it != actions.end()) std::function<void(HookRecorder&)>(it->second)(*this);
    }
};

/// EngineTest with a clean recorder before and after each test.
class RecorderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HookRecorder::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        HookRecorder::Reset();
    }

    /// The hook-running steps of one frame.
    static void Frame() {
        Engine::Scheduler::RunPendingStarts();
        Engine::Scheduler::RunUpdate();
        Engine::Scheduler::FlushDestroys();
    }
};
