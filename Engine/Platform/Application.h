#pragma once
// Application services: platform flags, version text, the data folder, quit requests, the
// clipboard, and the application-wide notices (every log message, focus and pause changes, quitting).
//
// Main thread only, except logMessageReceived, which fires on whichever thread logged (see
// Engine::Debug) and may be subscribed to from any thread.

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Event.h"

namespace Engine {

/// The build the engine runs as. The desktop Linux build is LinuxPlayer; the console entries exist so
/// that code sorting platforms into classes can name (and test) them.
enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
    IPhonePlayer,
    Android,
    PS4,
    PS5,
    Switch,
    XboxOne,
};

struct Application {
    /// LinuxPlayer, or platformOverride while it is set.
    static RuntimePlatform platform() { return platformOverride.value_or(RuntimePlatform::LinuxPlayer); }
    /// Test seam: makes platform() answer another build, so that code sorting platforms can be tested.
    /// Reset() clears it.
    static inline std::optional<RuntimePlatform> platformOverride;
    static constexpr bool isEditor() { return false; }
    static constexpr bool isPlaying() { return true; }
    static constexpr bool isMobilePlatform() { return false; }
    /// The build's version text: RULO_VERSION when the build defines it, else "1.0.0".
    static const char* version();
    static const char* productName() { return "rulo"; }

    /// The data folder (see Engine/Platform/DataDir.h), settled and created on the first call
    /// unless SetPersistentDataPath came first. When it cannot be created, the first call logs an
    /// error naming the folder and the path is still returned (writes into it will fail and log).
    static const std::string& persistentDataPath();
    /// Settles the data folder from the --data-dir value (empty: the default order), creates it
    /// and sends Player.log there. False, after an error line naming the folder, when it cannot be
    /// created. Setting it again moves the data folder.
    static bool SetPersistentDataPath(const std::string& commandLineDir);

    /// Asks the frame loop to end the run after the current frame; a repeat call changes nothing.
    static void Quit() { isQuitRequested = true; }
    static inline bool isQuitRequested = false;

    /// Frames per second the loop aims for; -1 lets the platform decide.
    static inline int targetFrameRate = -1;
    /// Whether the loop keeps running frames while the window has no focus.
    static inline bool runInBackground = false;
    /// Whether the window has the input focus; the platform driver keeps it through SetFocus.
    static inline bool isFocused = true;
    /// For drivers: the window gained or lost the focus. Sets isFocused, sends OnApplicationFocus to
    /// every behaviour, then fires focusChanged. A call that changes nothing does nothing.
    static void SetFocus(bool focused);
    /// For drivers: the app went to the background (the window was minimised, or the system sent the
    /// app away) or came back. Sends OnApplicationPause to every behaviour; a call that changes
    /// nothing does nothing, so a window both minimised and sent away pauses once.
    static void SetPaused(bool paused);

    /// The clipboard text: the system clipboard under a window driver, else a string kept in memory
    /// (headless runs and tests), so copy and paste still work within the run.
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);
    /// For drivers: where the clipboard lives. When either function is empty, the in-memory one is used.
    static void SetPlatformClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

    /// Only logs the address: this build never starts a browser or any other program.
    static void OpenURL(const std::string& url);

    /// Every log message: (text, stack trace, type).
    static inline Event<const std::string&, const std::string&, LogType> logMessageReceived;
    /// The window gained (true) or lost (false) the focus.
    static inline Event<bool> focusChanged;
    /// The run is ending; fired once by the frame loop before objects are torn down.
    static inline Event<> quitting;

    /// Back to the state at start-up (tests): data folder unsettled and Player.log closed, no quit
    /// request, default frame rate, background, focus, not paused, an empty in-memory clipboard.
    /// Event handlers stay.
    static void Reset();
};

}  // namespace Engine
