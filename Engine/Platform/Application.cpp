#include "Engine/Platform/Application.h"

#include <optional>

#include "Engine/Platform/DataDir.h"

namespace Engine {
namespace {

std::optional<std::string> g_dataPath;

bool Settle(const std::string& commandLineDir) {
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
    if (!g_dataPath) Settle("");
    return *g_dataPath;
}

bool Application::SetPersistentDataPath(const std::string& commandLineDir) { return Settle(commandLineDir); }

void Application::OpenURL(const std::string& url) { Debug::Log("Application.OpenURL: " + url + " (not opened in this build)"); }

void Application::Reset() {
    g_dataPath.reset();
    Debug::SetLogFolder("");
    isQuitRequested = false;
    targetFrameRate = -1;
    runInBackground = false;
    isFocused = true;
    systemCopyBuffer.clear();
    platformOverride.reset();
}

}  // namespace Engine
