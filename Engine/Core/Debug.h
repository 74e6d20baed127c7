#pragma once
// The engine log: info, warning, error and exception lines, each with an optional context object.
//
// Every message reaches Application::logMessageReceived and the sinks (stderr, Player.log).
// May be called from any thread; sinks are serialised.

#include <exception>
#include <string>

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
