#pragma once
// Fixture of the effect and random-placement component tests: the toolkit fixture plus the warning
// lines logged during the test, the engine time scale back at 1, and the interface statics reset.

#include <string>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "QvTools/QvToolsTest.h"

class ParticleTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        Engine::Time::timeScale = 1.0f;
        m_logToken = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Warning) warnings.push_back(text);
            });
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_logToken);
        Engine::Time::timeScale = 1.0f;
        QvToolsTest::TearDown();
        Engine::Canvas::Reset();
        Engine::LayoutRebuilder::Reset();
    }

    /// The warning lines logged during the test.
    std::vector<std::string> warnings;

private:
    Engine::EventToken m_logToken = 0;
};
