#pragma once
// ProgramCrashManager: turns exceptions that reach the engine log into a crash notice for the player.
//
// From its Start to its destruction it watches Application::logMessageReceived. Only messages of
// type Exception count: one whose text contains a fatal kind (QuitErrorsContent, case-sensitive)
// logs "崩溃，必须退出 " + text and marks the run as one that must end (needQuit, never cleared).
// A fatal exception, and with `onlyCallQuitErrors` cleared any exception, fires eventOnCrash with
// "<text>\n<stack trace>"; once needQuit is set every later exception is reported too. The crash
// panel's OK button (OnClickOK) then quits, or only closes the panel when nothing fatal was seen.
// Its own info line is not an exception and does not re-enter the report.
//
// A scene-placed singleton kept across scene loads. The frame loop logs caught exceptions on the
// main thread, so the report fires there. Main thread only.

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/EventList.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace QvTool {

class ProgramCrashManager : public Singleton<ProgramCrashManager> {
    ENGINE_TYPE(ProgramCrashManager, "QvTool.ProgramCrashManager", Singleton<ProgramCrashManager>)
public:
    /// The exception names that make an exception fatal, in the order they are looked for.
    static inline const std::vector<std::string> QuitErrorsContent{"IndexOutOfRangeException",
                                                                    "NullReferenceException", "IOException"};

    /// Report only fatal exceptions (and everything after the first).
    bool onlyCallQuitErrors = true;
    /// A fatal exception has been seen.
    bool needQuit = false;
    /// The report text, for the crash panel.
    Engine::EventList<std::string> eventOnCrash;
    /// OK was pressed after a report that was not fatal.
    Engine::EventList<> eventOnClosePanel;

    bool IsDontDestroy() override { return true; }

    /// The handler of every log message: (text, stack trace, type).
    void LogEvent(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    /// The crash panel's OK: Application::Quit() once needQuit is set, else eventOnClosePanel.
    void OnClickOK();

    /// Fields "onlyCallQuitErrors", "eventOnCrash", "eventOnClosePanel"; bindable "OnClickOK".
    static void Reflect(Engine::Reflector<ProgramCrashManager>& r);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace QvTool
