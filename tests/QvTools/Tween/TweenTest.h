#pragma once
// Fixture for tween tests: the toolkit fixture plus captured error lines and the time scale put back.

#include <string>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTest.h"

class TweenTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        m_logToken = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_logToken);
        Engine::Time::timeScale = 1.0f;
        QvToolsTest::TearDown();
    }

    std::vector<std::string> errors;

private:
    Engine::EventToken m_logToken = 0;
};
