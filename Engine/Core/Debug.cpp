#include "Engine/Core/Debug.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "Engine/Core/Exceptions.h"
#include "Engine/Platform/Application.h"

namespace Engine {
namespace Debug {

struct CaptureAccess {
    static std::vector<LogRecord>& records(ScopedCapture& capture) { return capture.m_records; }
};

}  // namespace Debug

namespace {

constexpr int kMaxEventNesting = 3;

struct Sinks {
    std::mutex lock;
    std::string folder;
    std::FILE* file = nullptr;
    bool fileFailed = false;
    std::vector<Debug::ScopedCapture*> captures;
};

// Never destroyed: lines logged from static destructors at exit must still find it.
Sinks& sinks() {
    static Sinks* instance = new Sinks;
    return *instance;
}

thread_local int t_eventDepth = 0;

struct EventDepthGuard {
    EventDepthGuard() { ++t_eventDepth; }
    ~EventDepthGuard() { --t_eventDepth; }
};

std::string Line(LogType type, const std::string& text) {
    switch (type) {
        case LogType::Error: return "[Error] " + text;
        case LogType::Assert: return "[Assert] " + text;
        case LogType::Warning: return "[Warning] " + text;
        case LogType::Exception: return "[Exception] " + text;
        case LogType::Log: break;
    }
    return text;
}

// Call with the sink lock held.
void WriteToFile(Sinks& s, const std::string& line) {
    if (!s.file && !s.fileFailed && !s.folder.empty()) {
        std::string path = s.folder + "/Player.log";
        s.file = std::fopen(path.c_str(), "w");
        if (!s.file) {
            s.fileFailed = true;
            std::fprintf(stderr, "[Error] Cannot open the log file '%s': %s\n", path.c_str(), std::strerror(errno));
        }
    }
    if (!s.file) return;
    std::fputs(line.c_str(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
}

void Write(LogType type, const std::string& text, const Object* context) {
    if (t_eventDepth < kMaxEventNesting) {
        EventDepthGuard guard;
        Application::logMessageReceived.Invoke(text, std::string(), type);
    }
    const std::string line = Line(type, text);
    Sinks& s = sinks();
    std::lock_guard lock(s.lock);
    std::fprintf(stderr, "%s\n", line.c_str());
    WriteToFile(s, line);
    for (Debug::ScopedCapture* capture : s.captures)
        Debug::CaptureAccess::records(*capture).push_back({type, text, Ref<Object>(const_cast<Object*>(context))});
}

}  // namespace

void Debug::Log(const std::string& text, const Object* context) { Write(LogType::Log, text, context); }
void Debug::LogWarning(const std::string& text, const Object* context) { Write(LogType::Warning, text, context); }
void Debug::LogError(const std::string& text, const Object* context) { Write(LogType::Error, text, context); }
void Debug::LogException(const std::string& text, const Object* context) { Write(LogType::Exception, text, context); }
void Debug::LogException(const std::exception& e, const Object* context) { LogException(ExceptionText(e), context); }

void Debug::SetLogFolder(const std::string& folder) {
    Sinks& s = sinks();
    std::lock_guard lock(s.lock);
    if (folder == s.folder) return;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.fileFailed = false;
    s.folder = folder;
}

Debug::ScopedCapture::ScopedCapture() {
    Sinks& s = sinks();
    std::lock_guard lock(s.lock);
    s.captures.push_back(this);
}

Debug::ScopedCapture::~ScopedCapture() {
    Sinks& s = sinks();
    std::lock_guard lock(s.lock);
    std::erase(s.captures, this);
}

std::vector<Debug::LogRecord> Debug::ScopedCapture::records() const {
    std::lock_guard lock(sinks().lock);
    return m_records;
}

bool Debug::ScopedCapture::Contains(LogType type, std::string_view part) const {
    std::lock_guard lock(sinks().lock);
    return std::any_of(m_records.begin(), m_records.end(), [&](const LogRecord& r) {
        return r.type == type && r.text.find(part) != std::string::npos;
    });
}

std::size_t Debug::ScopedCapture::Count(LogType type) const {
    std::lock_guard lock(sinks().lock);
    return static_cast<std::size_t>(
        std::count_if(m_records.begin(), m_records.end(), [type](const LogRecord& r) { return r.type == type; }));
}

void Debug::ScopedCapture::Clear() {
    std::lock_guard lock(sinks().lock);
    m_records.clear();
}

}  // namespace Engine
