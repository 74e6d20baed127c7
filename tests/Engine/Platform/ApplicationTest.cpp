/*
 * Checks the application's process-wide state: the data folder and its log file, the quit request,
 * the clipboard, focus notices and the fixed platform answers. Because this state is static, tests
 * that change it hold a Sandbox, whose destructor resets the application even when an ASSERT
 * leaves the test early.
 */
#include "Engine/Platform/Application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A scratch folder, and the application back at its start-up state when the test ends.
class Sandbox {
public:
    // The process id keeps test processes running at the same time apart. Within one process the
    // path is the same for each Sandbox, so leftovers are removed first.
    Sandbox() : root(std::filesystem::temp_directory_path() / ("rulo-app-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root);
    }
    ~Sandbox() {
        Application::Reset();
        std::filesystem::remove_all(root);
    }
    const std::filesystem::path root;
};

TEST(Application, CommandLineDataFolderIsCreatedAndReceivesPlayerLog) {
    Sandbox sandbox;
    auto folder = sandbox.root / "data";
    ASSERT_TRUE(Application::SetPersistentDataPath(folder.string()));
    EXPECT_EQ(Application::persistentDataPath(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    Debug::LogWarning("written to the data folder");
    // The file is read while the application is still using it, so the line must have reached the
    // file by the time LogWarning returns.
    std::ifstream in(folder / "Player.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Warning] written to the data folder\n");
}

TEST(Application, DefaultDataFolderIsSettledAndCreatedOnFirstUse) {
    Sandbox sandbox;
    auto folder = sandbox.root / "from-env";
    const char* old = std::getenv("RULO_DATA_DIR");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("RULO_DATA_DIR", folder.c_str(), 1);
    const std::string path = Application::persistentDataPath();
    // A different value now shows whether the second call reads the variable again or keeps the
    // first answer.
    setenv("RULO_DATA_DIR", "/elsewhere", 1);
    const std::string again = Application::persistentDataPath();
    // The environment is restored before any check, so a failure cannot leave the changed value to
    // later tests.
    if (saved) setenv("RULO_DATA_DIR", saved->c_str(), 1);
    else unsetenv("RULO_DATA_DIR");

    EXPECT_EQ(path, folder.string());
    EXPECT_EQ(again, path) << "settled once";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(Application, UncreatableDataFolderIsLoggedByName) {
    Sandbox sandbox;
    auto blocked = sandbox.root / "blocked";
    std::filesystem::create_directories(sandbox.root);
    // The temporary stream closes at the end of the statement, leaving a regular file where the
    // folder would have to go.
    std::ofstream(blocked) << "a file, not a folder";
    Debug::ScopedCapture capture;
    EXPECT_FALSE(Application::SetPersistentDataPath(blocked.string()));
    EXPECT_TRUE(capture.Contains(LogType::Error, "'" + blocked.string() + "'"));
}

TEST(Application, QuitIsARequestTheLoopReads) {
    Sandbox sandbox;
    EXPECT_FALSE(Application::isQuitRequested);
    Application::Quit();
    // Asking twice is the same as asking once; the request stays set until Reset.
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested);
    Application::Reset();
    EXPECT_FALSE(Application::isQuitRequested);
}

TEST(Application, OpenUrlOnlyLogs) {
    Debug::ScopedCapture capture;
    Application::OpenURL("https://example.org/privacy");
    EXPECT_TRUE(capture.Contains(LogType::Log, "https://example.org/privacy"));
}

TEST(Application, ClipboardIsKeptInMemoryWithoutAPlatformOne) {
    Sandbox sandbox;
    EXPECT_EQ(Application::systemCopyBuffer(), "");
    Application::SetSystemCopyBuffer("copied");
    EXPECT_EQ(Application::systemCopyBuffer(), "copied");

    std::string platform = "from the system";
    // Both functions hold the local string by reference, so they must be dropped before it goes
    // out of scope. The Reset at the end does that.
    Application::SetPlatformClipboard([&] { return platform; }, [&](const std::string& text) { platform = text; });
    EXPECT_EQ(Application::systemCopyBuffer(), "from the system");
    Application::SetSystemCopyBuffer("pasted");
    EXPECT_EQ(platform, "pasted");

    // Without a setter the getter is ignored too. The in-memory text is still "copied", because
    // "pasted" went to the platform string alone.
    Application::SetPlatformClipboard([&] { return platform; }, nullptr);
    EXPECT_EQ(Application::systemCopyBuffer(), "copied") << "half a clipboard is none";
    Application::Reset();
    EXPECT_EQ(Application::systemCopyBuffer(), "");
}

TEST(Application, FocusChangesAreNotifiedOnce) {
    Sandbox sandbox;
    std::vector<bool> notices;
    const EventToken token = Application::focusChanged.Add([&](bool focused) { notices.push_back(focused); });
    Application::SetFocus(false);
    // Repeating the current state raises no event, which is why two notices are expected from
    // three calls.
    Application::SetFocus(false);
    EXPECT_FALSE(Application::isFocused);
    Application::SetFocus(true);
    // The handler refers to the local vector, so it is removed before the vector is destroyed.
    Application::focusChanged.Remove(token);
    EXPECT_EQ(notices, (std::vector<bool>{false, true}));
}

TEST(Application, DesktopBuildFlags) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_FALSE(Application::isMobilePlatform());
    // Compares the characters, since productName gives a C string.
    EXPECT_STREQ(Application::productName(), "rulo");
    EXPECT_EQ(Application::targetFrameRate, -1);
}

}  // namespace
}  // namespace Engine
