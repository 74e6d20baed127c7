#include "Engine/Core/Debug.h"

#include <cstdio>
#include <mutex>

#include "Engine/Core/Exceptions.h"

namespace Engine {
namespace {

std::mutex g_sinkLock;

void Write(LogType type, const std::string& text, const Object*) {
    std::lock_guard lock(g_sinkLock);
    static const char* const labels[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    std::fprintf(stderr, "[%s] %s\n", labels[static_cast<int>(type)], text.c_str());
}

}  // namespace

void Debug::Log(const std::string& text, const Object* context) { Write(LogType::Log, text, context); }
void Debug::LogWarning(const std::string& text, const Object* context) { Write(LogType::Warning, text, context); }
void Debug::LogError(const std::string& text, const Object* context) { Write(LogType::Error, text, context); }
void Debug::LogException(const std::string& text, const Object* context) { Write(LogType::Exception, text, context); }
void Debug::LogException(const std::exception& e, const Object* context) { LogException(ExceptionText(e), context); }

}  // namespace Engine
