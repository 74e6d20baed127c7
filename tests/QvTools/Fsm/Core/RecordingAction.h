#pragma once
// A test action that writes its hooks into a shared trace ("a.Enter", "a.Update", "a.Exit", ...)
// and finishes when told: inside OnEnter, after a number of OnUpdate calls, or never.

#include <string>
#include <vector>

#include "QvTools/Fsm/Core/FsmStateAction.h"

struct Trace {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    /// The lines since the last Take, joined by spaces; empties the trace.
    std::string Take() {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
        lines.clear();
        return text;
    }
};

class RecordingAction : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(RecordingAction, "Tests.RecordingAction", QvTool::Fsm::FsmStateAction)
public:
    static constexpr int Never = -1;

    RecordingAction() = default;
    /// `finishAfter`: 0 finishes inside OnEnter, n after the n-th OnUpdate, Never never.
    RecordingAction(Trace& t, std::string name, int finishAfter = Never) : trace(&t), label(std::move(name)), finishAfterUpdates(finishAfter) {}

    Trace* trace = nullptr;
    std::string label;
    int finishAfterUpdates = Never;
    bool recordLate = false;
    bool recordFixed = false;
    int updates = 0;

    void OnEnter() override {
        Write("Enter");
        updates = 0;
        if (finishAfterUpdates == 0) Finish();
    }
    void OnUpdate() override {
        Write("Update");
        if (++updates == finishAfterUpdates) Finish();
    }
    void OnLateUpdate() override {
        if (recordLate) Write("Late");
    }
    void OnFixedUpdate() override {
        if (recordFixed) Write("Fixed");
    }
    void OnExit() override { Write("Exit"); }
    void OnDestroy() override { Write("Destroy"); }

private:
    void Write(const char* hook) {
        if (trace) trace->Add(label + "." + hook);
    }
};
