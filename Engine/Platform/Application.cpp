/*
 * Holds process-wide application state: the data folder, focus, pause and clipboard. Settle picks
 * the data folder and points the log at it, either on an explicit SetPersistentDataPath or on the
 * first read of the path. Focus and pause changes are passed on through the Scheduler only when
 * the value really changes.
 */
#include "Engine/Platform/Application.h"

#include <optional>
#include <utility>

#include "Engine/Core/Scheduler.h"
#include "Engine/Platform/DataDir.h"

namespace Engine {
namespace {

std::optional<std::string> g_dataPath;
std::string g_memoryClipboard;
std::function<std::string()> g_readClipboard;
std::function<void(const std::string&)> g_writeClipboard;
bool g_paused = false;

bool Settle(const std::string& commandLineDir) {
    // Stored before the folder is created, so the path stays set even when creation fails and
    // later reads do not try again.
    g_dataPath = DataDir::Resolve(commandLineDir);
    std::string error;
    if (!DataDir::Create(*g_dataPath, error)) {
        Debug::LogError("Cannot create the data folder '" + *g_dataPath + "': " + error);
        Debug::SetLogFolder("");
        return false;
    }
    Debug::SetLogFolder(*g_dataPath);
    return true;
}

}  // namespace

const char* Application::version() {
#ifdef RULO_VERSION
    return RULO_VERSION;
#else
    return "1.0.0";
#endif
}

const std::string& Application::persistentDataPath() {
    // Settle fills g_dataPath whether or not it succeeds, so the dereference below always has a
    // value.
    if (!g_dataPath) Settle("");
    return *g_dataPath;
}

bool Application::SetPersistentDataPath(const std::string& commandLineDir) { return Settle(commandLineDir); }

void Application::OpenURL(const std::string& url) { Debug::Log("Application.OpenURL: " + url + " (not opened in this build)"); }

void Application::SetFocus(bool focused) {
    if (focused == isFocused) return;
    // Set before the broadcast, so listeners that read isFocused see the new value.
    isFocused = focused;
    Scheduler::BroadcastApplicationFocus(focused);
    focusChanged(focused);
}

void Application::SetPaused(bool paused) {
    if (paused == g_paused) return;
    g_paused = paused;
    Scheduler::BroadcastApplicationPause(paused);
}

std::string Application::systemCopyBuffer() { return g_readClipboard ? g_readClipboard() : g_memoryClipboard; }

void Application::SetSystemCopyBuffer(const std::string& text) {
    if (g_writeClipboard) g_writeClipboard(text);
    else g_memoryClipboard = text;
}

void Application::SetPlatformClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    // Half a platform clipboard would lose what was copied, so both or neither.
    const bool both = read && write;
    // The choice was made before these moves, since a moved-from function can no longer be relied
    // on to test as set.
    g_readClipboard = both ? std::move(read) : nullptr;
    g_writeClipboard = both ? std::move(write) : nullptr;
}

// Writes the fields directly, so no focus or pause broadcast goes out. The next read of the data
// path resolves the folder again.
void Application::Reset() {
    g_dataPath.reset();
    Debug::SetLogFolder("");
    isQuitRequested = false;
    targetFrameRate = -1;
    runInBackground = false;
    isFocused = true;
    g_paused = false;
    g_memoryClipboard.clear();
    g_readClipboard = nullptr;
    g_writeClipboard = nullptr;
    platformOverride.reset();
}

}  // namespace Engine
