#include "Engine/Core/Debug.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Transform.h"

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
    int file = -1;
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

// "/Board/Cell": the names from the root down.
std::string PathOf(const SceneObject& object) {
    std::string path;
    for (const Transform* t = object.transform(); t; t = t->parent()) path.insert(0, "/" + t->sceneObject()->name);
    return path;
}

// " (in Game.Cell on 'Cell' at /Board/Cell)": which object threw. Empty for an object outside a scene.
std::string Culprit(const Object* context) {
    if (const auto* object = dynamic_cast<const SceneObject*>(context))
        return " (in '" + object->name + "' at " + PathOf(*object) + ")";
    const auto* component = dynamic_cast<const Component*>(context);
    if (!component || !component->sceneObject()) return "";
    const SceneObject& object = *component->sceneObject();
    return " (in " + component->GetType().fullName + " on '" + object.name + "' at " + PathOf(object) + ")";
}

std::string Line(LogType type, const std::string& text, const Object* context) {
    switch (type) {
        case LogType::Error: return "[Error] " + text;
        case LogType::Assert: return "[Assert] " + text;
        case LogType::Warning: return "[Warning] " + text;
        case LogType::Exception: return "[Exception] " + text + Culprit(context);
        case LogType::Log: break;
    }
    return text;
}

// The previous run's log is kept aside; appending, one whole line per write, keeps the lines of two
// runs sharing a folder from overwriting or tearing each other. Call with the sink lock held.
void OpenLogFile(Sinks& s) {
    const std::string path = s.folder + "/Player.log";
    const std::string previous = s.folder + "/Player-prev.log";
    if (std::rename(path.c_str(), previous.c_str()) != 0 && errno != ENOENT)
        std::fprintf(stderr, "[Warning] Cannot keep the previous log as '%s': %s\n", previous.c_str(), std::strerror(errno));
    s.file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (s.file < 0) {
        s.fileFailed = true;
        std::fprintf(stderr, "[Error] Cannot open the log file '%s': %s\n", path.c_str(), std::strerror(errno));
    }
}

// Call with the sink lock held.
void WriteToFile(Sinks& s, const std::string& line) {
    if (s.file < 0 && !s.fileFailed && !s.folder.empty()) OpenLogFile(s);
    if (s.file < 0) return;
    const std::string whole = line + "\n";
    std::size_t done = 0;
    while (done < whole.size()) {
        const ssize_t n = ::write(s.file, whole.data() + done, whole.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void Write(LogType type, const std::string& text, const Object* context) {
    if (t_eventDepth < kMaxEventNesting) {
        EventDepthGuard guard;
        Application::logMessageReceived.Invoke(text, std::string(), type);
    }
    const std::string line = Line(type, text, context);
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
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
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
