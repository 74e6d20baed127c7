#pragma once
// InputScript: a text file of input for a run without a person at the keyboard.
//
// One command per line; '#' starts a comment (outside a quoted text); blank lines are skipped.
// Coordinates are screen pixels with the origin at the BOTTOM-LEFT of the window, y up, as
// Input::mousePosition reports them. Every command takes one frame unless said otherwise:
//
//   wait <n>                    n frames with no input (0 to kMaxWaitFrames)
//   wait <s>s                   until s seconds of frame time have passed ("wait 0.5s"; at most
//                               kMaxWaitSeconds)
//   move x y                    mouse to (x, y)
//   down x y [button]           mouse to (x, y), then the button down (default left)
//   up x y [button]             mouse to (x, y), then the button up
//   click x y [button]          down, and up on the next frame (two frames)
//   drag x1 y1 x2 y2 [steps]    down at the start, `steps` moves one per frame to the end (default
//                               10, at most kMaxDragSteps), then up there: steps + 2 frames
//   scroll dx dy                wheel movement (dy > 0: away from the user)
//   key <name>                  the key down, and up on the next frame (two frames)
//   key down <name>             the key down
//   key up <name>               the key up
//   text "..."                  typed text; \" \\ \n \t are escapes
//   touch down|move|up|cancel id x y   finger `id`
//   pad <control> <value>       a control of the script's virtual gamepad, which appears on first
//   pad <control> <x> <y>       use: "pad buttonSouth 1", "pad leftTrigger 0.5", "pad leftStick
//                               0.5 0", "pad dpad/up 1"; sticks and the d-pad take two numbers
//   screenshot <file>           a PNG of the frame, written after it; the path is taken as given
//   quit                        asks the application to quit after the frame
//
// Buttons: left, right, middle, back, forward or 0 to 4. Key names are KeyCodeFromName's
// ("space", "Return", "a", "up", "F5"). Parsing stops at the first bad line: one error line names
// the file and the line, and the commands before it stay. A line that would take the script past
// kMaxSteps steps is a bad line, so a hostile file cannot make it hold more. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

namespace Engine {

namespace ScriptAction {
struct MouseMove { Vector2 position; };
struct MouseButton { int button = 0; bool down = true; };
struct Scroll { Vector2 delta; };
struct Key { KeyCode key = KeyCode::None; bool down = true; };
struct Text { std::string text; };
struct Touch { int fingerId = 0; TouchPhase phase = TouchPhase::Began; Vector2 position; };
struct Pad { std::string control; Vector2 value; };
struct Screenshot { std::string path; };
struct Quit {};
}  // namespace ScriptAction

using InputScriptAction = std::variant<ScriptAction::MouseMove, ScriptAction::MouseButton, ScriptAction::Scroll,
                                       ScriptAction::Key, ScriptAction::Text, ScriptAction::Touch,
                                       ScriptAction::Pad, ScriptAction::Screenshot, ScriptAction::Quit>;

/// What the script does over one stretch of frames: its actions at the start of the first frame,
/// then nothing for the rest.
struct InputScriptStep {
    std::vector<InputScriptAction> actions;
    int frames = 1;          ///< frames the step lasts; unused when seconds > 0
    double seconds = 0.0;    ///< > 0: lasts until this much frame time has passed
    int line = 0;            ///< the script line it came from
};

class InputScript {
public:
    static constexpr int kMaxWaitFrames = 1'000'000;    ///< about 4.6 hours at 60 frames a second
    static constexpr double kMaxWaitSeconds = 86'400.0;  ///< a day
    static constexpr int kMaxDragSteps = 10'000;
    static constexpr std::size_t kMaxSteps = 100'000;   ///< steps of one script, every line's together

    /// Parses `text`; `name` stands for the source in error lines ("<name>:<line>: <reason>").
    static InputScript Parse(const std::string& text, const std::string& name);
    /// Reads and parses a file. An unreadable file logs one error line naming it and gives an
    /// empty script.
    static InputScript Load(const std::string& path);

    const std::string& name() const { return m_name; }
    const std::vector<InputScriptStep>& steps() const { return m_steps; }
    /// False when the file could not be read or a line was bad (the script was cut there).
    bool complete() const { return m_complete; }
    /// Frames the script lasts, not counting seconds waits.
    std::int64_t frameCount() const;

private:
    std::string m_name;
    std::vector<InputScriptStep> m_steps;
    bool m_complete = true;
};

}  // namespace Engine
