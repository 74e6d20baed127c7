/*
 * Builds one text from the action's info and the message, sends it to the engine log call matching
 * logType, and finishes in the same call.
 */
#include "QvTools/Fsm/Actions/Flow/Log.h"

#include <stdexcept>
#include <string>

#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

void Log::OnEnter() {
    const std::string text = GetInfos() + message.Value();
    const Engine::Object* context = Owner();
    switch (logType) {
    case Engine::LogType::Error: Engine::Debug::LogError(text, context); break;
    case Engine::LogType::Warning: Engine::Debug::LogWarning(text, context); break;
    case Engine::LogType::Log: Engine::Debug::Log(text, context); break;
    // LogException takes an exception object, so the text travels as its what() message; nothing
    // is thrown.
    case Engine::LogType::Exception: Engine::Debug::LogException(std::runtime_error(text), context); break;
    case Engine::LogType::Assert: break;
    }
    Finish();
}

void Log::Reflect(Engine::Reflector<Log>& r) {
    r.Field("logType", &Log::logType).Field("message", &Log::message);
}

}  // namespace QvTool::Fsm::Actions
