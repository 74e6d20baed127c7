#pragma once
// Fixture of the sound-action tests: the flow fixture's machines plus the sound tests' world (a
// fresh audio layer on the virtual clock, a preference store in a temp folder, the sound manager's
// static state at start) and a manager made of silent clips.

#include <algorithm>
#include <memory>
#include <string>

#include "QvTools/Fsm/Actions/Flow/FlowTest.h"
#include "QvTools/Fsm/Actions/Sound/_FsmVarSoundPlay.h"
#include "QvTools/Sound/SoundTest.h"
#include "QvTools/Sound/Core/SoundManager.h"

class SoundActionTest : public SoundWorld<FlowTest> {
protected:
    /// A manager with silent sounds "hum", "buzz" and "tick" of 2 s and the musics "theme" and
    /// "boss" of 10 s.
    static QvTool::SoundManager* MakeManager() {
        return SoundWorld::MakeManager([](QvTool::SoundManager& m) {
            for (const char* name : {"hum", "buzz", "tick"}) m.sounds.emplace_back(Clip(name, 120));
            for (const char* name : {"theme", "boss"}) m.musics.emplace_back(Clip(name, 600));
        });
    }
    /// A sound-play variable `name` of the host's machine.
    static QvTool::Fsm::_FsmVarSoundPlay& SoundVariable(QvFsm* host, const char* name) {
        auto variable = std::make_unique<QvTool::Fsm::_FsmVarSoundPlay>();
        variable->name = name;
        return static_cast<QvTool::Fsm::_FsmVarSoundPlay&>(host->GetFsm().AddVariable(std::move(variable)));
    }
    /// Live players of the clip `name`.
    static int Playing(const std::string& name) {
        const auto& live = QvTool::SoundManager::FindInstance()->existingAudios;
        return static_cast<int>(std::count_if(live.begin(), live.end(), [&](const Engine::Ref<QvTool::SoundPlayer>& p) {
            return p && p->SoundName() == name;
        }));
    }
};
