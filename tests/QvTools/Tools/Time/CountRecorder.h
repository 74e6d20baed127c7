#pragma once
// Records the reports a time counter makes, with the frame each came in.

#include <utility>
#include <vector>

#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/QvTimeCount.h"

struct CountRecorder {
    using Report = std::pair<float, float>;
    std::vector<Report> reports;
    std::vector<int> frames;

    QvTool::DelTimeCount Callback() {
        return [this](float cur, float sum) {
            reports.emplace_back(cur, sum);
            frames.push_back(Engine::Time::frameCount);
        };
    }
};
