#pragma once
// The engine log: info, warning, error and exception lines, each with an optional context object.
//
// Every message goes, in this order, to Application::logMessageReceived(text, stackTrace, type)
// on the calling thread, then to the sinks: stderr (warnings, errors and exceptions prefixed with
// their type, e.g. "[Error] ..."; an exception line with a context in a scene ends with the object
// that threw, " (in Game.Cell on 'Cell' at /Board/Cell)"), Player.log in the log folder once one
// is set (same lines, each written whole), and every live ScopedCapture. Stack traces are not
// collected: stackTrace is always "". A handler of logMessageReceived may log; such nested lines
// reach the event up to three levels deep and the sinks always, so a handler that logs on every
// line cannot recurse forever. May be called from any thread; the sinks are serialised by one lock.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

namespace Debug {
void Log(const std::string& text, const Object* context = nullptr);
void LogWarning(const std::string& text, const Object* context = nullptr);
void LogError(const std::string& text, const Object* context = nullptr);
void LogException(const std::string& text, const Object* context = nullptr);
/// Logs a caught exception as type Exception with the text "<Name>: <what>".
void LogException(const std::exception& e, const Object* context = nullptr);

/// Player.log goes into `folder`: with the next line, the Player.log there is renamed Player-prev.log
/// and a new one is begun; lines are appended, so a second run sharing the folder never overwrites
/// or tears them. Setting the folder in use again changes nothing; an empty folder closes the file.
/// When the file cannot be opened, one error line says so on stderr and lines go to stderr only
/// until the folder changes.
/// Application calls this when the data folder is settled.
void SetLogFolder(const std::string& folder);

/// One line as a capture saw it.
struct LogRecord {
    LogType type;
    std::string text;
    Ref<Object> context;  ///< empty when logged without context; compares equal to a Ref of it
};

/// Records every line logged on any thread while it lives, for tests that assert on the log.
/// Captures may nest; each live one records. Lines still reach the other sinks.
class ScopedCapture {
public:
    ScopedCapture();
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    /// A copy of the lines so far, in logging order.
    std::vector<LogRecord> records() const;
    /// True when a line of `type` contains `part`.
    bool Contains(LogType type, std::string_view part) const;
    std::size_t Count(LogType type) const;
    void Clear();

private:
    friend struct CaptureAccess;
    std::vector<LogRecord> m_records;
};
}  // namespace Debug

/// Runs `fn`, logging anything it throws as an exception; true when it returned normally.
/// The frame loop wraps every hook, routine step and callback in it, so nothing escapes.
template <class F>
bool SafeCall(F&& fn, const Object* context = nullptr) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogException("Exception: unknown exception", context);
    }
    return false;
}

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::LogType, Error, Assert, Warning, Log, Exception)
