#pragma once
// Fixture of the popup tests: the toolkit fixture plus the info and error lines logged during the
// test, and the popup manager's outside close mode back to off.

#include <string>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/UI/Canvas.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/QvToolsTest.h"

class PopupTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
        m_logToken = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Log) infos.push_back(text);
                if (type == Engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_logToken);
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
        QvToolsTest::TearDown();
        Engine::Canvas::Reset();
    }

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    Engine::EventToken m_logToken = 0;
};
