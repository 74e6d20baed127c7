#pragma once
// LogLines: a fixture's record of the info and error lines logged between Listen() and StopListening().
// Listen after the engine's reset (Application::Reset drops every log handler).

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"

class LogLines {
public:
    /// Lines logged as LogType::Log.
    std::vector<std::string> infos;
    /// Lines logged as LogType::Error.
    std::vector<std::string> errors;

    void Listen() {
        m_token = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Log) infos.push_back(text);
                if (type == Engine::LogType::Error) errors.push_back(text);
            });
    }
    void StopListening() { Engine::Application::logMessageReceived.Remove(m_token); }

private:
    Engine::EventToken m_token = 0;
};
