#pragma once
// Log: on enter writes GetInfos() immediately followed by the message ("Board.Idle.Log Debug" with
// the default message) at the chosen kind, with the host as context, then finishes. Kind Assert
// writes nothing; kind Exception logs an exception carrying the text.

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class Log : public FsmStateAction {
    ENGINE_TYPE(Log, "QvTool.Fsm.Actions.Log", FsmStateAction)
public:
    /// Read from data as its number: Error 0, Assert 1, Warning 2, Log 3, Exception 4.
    Engine::LogType logType = Engine::LogType::Log;
    FsmString message = FsmString(std::string(" Debug"));

    void OnEnter() override;

    /// Fields "logType", "message".
    static void Reflect(Engine::Reflector<Log>& r);
};

}  // namespace QvTool::Fsm::Actions
