/*
 * Filters the engine log down to exceptions and remembers in needQuit whether a fatal one was
 * seen; that flag then decides both which exceptions are reported and what the OK button does.
 */
#include "QvTools/Tools/Crash/ProgramCrashManager.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Platform/Application.h"

namespace QvTool {

void ProgramCrashManager::Start() {
    Engine::Application::logMessageReceived.Add(this, &ProgramCrashManager::LogEvent);
}

void ProgramCrashManager::OnDestroy() {
    // Names the same object and method as the Add in Start, so the log stops calling a destroyed
    // manager.
    Engine::Application::logMessageReceived.Remove(this, &ProgramCrashManager::LogEvent);
}

void ProgramCrashManager::LogEvent(const std::string& condition, const std::string& stackTrace,
                                   Engine::LogType type) {
    if (type != Engine::LogType::Exception) return;
    for (const std::string& fatal : QuitErrorsContent) {
        if (condition.find(fatal) == std::string::npos) continue;
        Engine::Debug::Log("崩溃，必须退出 " + condition);
        needQuit = true;
        // One match is enough: a text naming two fatal kinds is logged once.
        break;
    }
    // Tested after the scan, so the first fatal exception already gets through.
    if (onlyCallQuitErrors && !needQuit) return;
    eventOnCrash.Invoke(condition + "\n" + stackTrace);
}

void ProgramCrashManager::OnClickOK() {
    if (needQuit) Engine::Application::Quit();
    else eventOnClosePanel.Invoke();
}

void ProgramCrashManager::Reflect(Engine::Reflector<ProgramCrashManager>& r) {
    r.Field("onlyCallQuitErrors", &ProgramCrashManager::onlyCallQuitErrors)
        .Field("eventOnCrash", &ProgramCrashManager::eventOnCrash)
        .Field("eventOnClosePanel", &ProgramCrashManager::eventOnClosePanel);
    r.Method("OnClickOK", &ProgramCrashManager::OnClickOK);
}

}  // namespace QvTool
