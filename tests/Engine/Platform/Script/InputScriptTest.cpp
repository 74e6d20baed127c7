/*
 * Checks how script text becomes a list of steps, and how bad text is reported. Good lines are
 * parsed and each step is written back as a short string, so a table can compare a command with
 * the frames it makes. Bad lines are parsed under a log capture, which must hold one error with
 * the file name, the line number and the reason, while the steps before the bad line stay in the
 * script. The remaining tests cover comments, frame totals, the limits on long scripts and a file
 * that cannot be read.
 */
#include "Engine/Platform/Script/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Debug.h"

namespace {

using namespace Engine;
namespace Action = Engine::ScriptAction;

// One step written as text, so a table can say what a command becomes.
std::string Describe(const InputScriptStep& step) {
    // Actions of one step are joined by spaces in their order, so "move(10,20) down0" also proves
    // that the pointer moves before the button goes down.
    std::string text;
    for (const InputScriptAction& action : step.actions) {
        if (!text.empty()) text += " ";
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                // Coordinates are cut to whole numbers, so 1.5 reads as 1 in the expected texts.
                auto point = [](Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
                if constexpr (std::is_same_v<A, Action::MouseMove>) text += "move(" + point(a.position) + ")";
                else if constexpr (std::is_same_v<A, Action::MouseButton>) text += std::string(a.down ? "down" : "up") + std::to_string(a.button);
                else if constexpr (std::is_same_v<A, Action::Scroll>) text += "scroll(" + point(a.delta) + ")";
                else if constexpr (std::is_same_v<A, Action::Key>) text += std::string(a.down ? "keydown " : "keyup ") + KeyCodeName(a.key);
                else if constexpr (std::is_same_v<A, Action::Text>) text += "text[" + a.text + "]";
                else if constexpr (std::is_same_v<A, Action::Touch>) text += "touch" + std::to_string(a.fingerId) + " " + std::string(EnumName(a.phase)) + "(" + point(a.position) + ")";
                else if constexpr (std::is_same_v<A, Action::Pad>) text += "pad " + a.control + "(" + std::to_string(a.value.x).substr(0, 4) + "," + std::to_string(a.value.y).substr(0, 4) + ")";
                else if constexpr (std::is_same_v<A, Action::Screenshot>) text += "shot " + a.path;
                else text += "quit";
            },
            action);
    }
    // Seconds win over frames. Four characters are kept, so 0.5 becomes "0.50". A step of exactly
    // one frame gets no wait text, because that is the normal length of a step with actions.
    if (step.seconds > 0) text += "wait " + std::to_string(step.seconds).substr(0, 4) + "s";
    else if (step.frames != 1) text += "wait " + std::to_string(step.frames);
    // A step with no actions and one frame would otherwise give an empty string, which is hard to
    // spot in a failed comparison.
    return text.empty() ? "idle" : text;
}

std::vector<std::string> Steps(const std::string& text) {
    InputScript script = InputScript::Parse(text, "t.txt");
    // A check that does not stop the test: a script that was cut short still returns the steps it
    // has, and the caller's comparison then shows how far it got.
    EXPECT_TRUE(script.complete()) << text;
    std::vector<std::string> steps;
    for (const InputScriptStep& step : script.steps()) steps.push_back(Describe(step));
    return steps;
}

TEST(InputScript, EachCommandBecomesItsFrames) {
    struct Case {
        const char* line;
        std::vector<std::string> steps;
    };
    // Mouse buttons are numbered left 0, right 1, middle 2, and can be given by name or number.
    // With one argument "key up" taps the up arrow, while "key up a" releases a. A click or key
    // tap becomes two steps, so that press and release fall in different frames. Waits of zero
    // leave no step. Pad control names keep the script's own spelling, as DPAD shows.
    const Case cases[] = {
        {"wait 3", {"wait 3"}},
        {"wait 0", {}},
        {"wait 0.5s", {"wait 0.50s"}},
        {"wait 0s", {}},
        {"move 10 20", {"move(10,20)"}},
        {"down 10 20", {"move(10,20) down0"}},
        {"down 10 20 right", {"move(10,20) down1"}},
        {"up 1.5 2 2", {"move(1,2) up2"}},
        {"click 5 6", {"move(5,6) down0", "up0"}},
        {"click 5 6 middle", {"move(5,6) down2", "up2"}},
        {"drag 0 0 30 60 3", {"move(0,0) down0", "move(10,20)", "move(20,40)", "move(30,60)", "up0"}},
        {"scroll 0 -2", {"scroll(0,-2)"}},
        {"key space", {"keydown Space", "keyup Space"}},
        {"key down LeftShift", {"keydown LeftShift"}},
        {"key up a", {"keyup A"}},
        {"key up", {"keydown UpArrow", "keyup UpArrow"}},
        {R"(text "hi \"you\"\n")", {"text[hi \"you\"\n]"}},
        {"touch down 2 100 50", {"touch2 Began(100,50)"}},
        {"touch move 2 110 50", {"touch2 Moved(110,50)"}},
        {"touch up 0 1 1", {"touch0 Ended(1,1)"}},
        {"touch cancel 0 1 1", {"touch0 Canceled(1,1)"}},
        {"pad buttonSouth 1", {"pad buttonSouth(1.00,0.00)"}},
        {"pad leftTrigger 0.5", {"pad leftTrigger(0.50,0.00)"}},
        {"pad leftStick 0.5 -1", {"pad leftStick(0.50,-1.0)"}},
        {"pad dpad/up 1", {"pad dpad/up(1.00,0.00)"}},
        {"pad DPAD 0 1", {"pad DPAD(0.00,1.00)"}},
        {"screenshot shots/a.png", {"shot shots/a.png"}},
        {"quit", {"quit"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Steps(c.line), c.steps) << c.line;
    }
}

TEST(InputScript, DragTakesTenStepsByDefault) {
    // Twelve steps are the press, ten moves of 100/10 = 10 and the release. Index 1 is therefore
    // the first move and index 10 the last, which lands exactly on the end point.
    const auto steps = Steps("drag 0 0 100 0");
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[1], "move(10,0)");
    EXPECT_EQ(steps[10], "move(100,0)");
    EXPECT_EQ(steps[11], "up0");
}

TEST(InputScript, CommentsBlankLinesAndFrameCount) {
    // Covers a comment line, an empty line, leading spaces, a comment after a command, a Windows
    // line ending and a # inside quotes, which belongs to the text. The click gives steps 0 and 1,
    // the two waits 2 and 3, the text 4.
    InputScript script = InputScript::Parse("# a run\n\n  click 1 2   # press\nwait 5\r\nwait 1s\ntext \"# not a comment\"\n", "t.txt");
    ASSERT_TRUE(script.complete());
    ASSERT_EQ(script.steps().size(), 5u);
    EXPECT_EQ(Describe(script.steps()[4]), "text[# not a comment]");
    EXPECT_EQ(script.steps()[2].line, 4);
    // The click gives 2, the wait 5 and the text 1. The wait in seconds adds nothing, as its
    // number of frames depends on the frame rate.
    EXPECT_EQ(script.frameCount(), 2 + 5 + 1);
}

TEST(InputScript, BadLineIsLoggedWithFileAndLineAndCutsTheScript) {
    struct Case {
        const char* bad;
        const char* reason;
    };
    // A reason may be only the start of the message, since the log is searched for the text. Upper
    // limits have messages of their own: 2000000000 drag steps is read as a number and is over the
    // limit, while 99999999999 frames does not fit an int and is refused as no whole number.
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"click 1", "click takes 2 to 3 arguments, not 1"},
        {"move 1 y", "'y' is not a number"},
        {"down 1 2 thumb", "unknown mouse button 'thumb'"},
        {"wait -1", "wait needs a whole number of frames of 0 or more, not '-1'"},
        {"wait 1.5", "wait needs a whole number of frames"},
        {"wait xs", "wait needs seconds of 0 or more, not 'xs'"},
        {"drag 0 0 1 1 0", "drag needs 1 or more steps, not '0'"},
        {"key nokey", "unknown key 'nokey'"},
        {"key left a", "key takes down or up before the key name, not 'left'"},
        {"text hello", "text needs a quoted text"},
        {"text \"open", "text without a closing quote"},
        {"touch press 1 0 0", "touch takes down, move, up or cancel, not 'press'"},
        {"touch down -1 0 0", "touch needs a finger id of 0 or more"},
        {"quit now", "quit takes 0 arguments, not 1"},
        {"screenshot", "screenshot takes 1 arguments, not 0"},
        {"pad", "pad takes 2 to 3 arguments, not 0"},
        {"pad buttonCenter 1", "a gamepad has no control 'buttonCenter'"},
        {"pad leftStick 1", "pad leftStick takes two numbers"},
        {"pad buttonSouth 1 0", "pad buttonSouth takes one number"},
        {"pad start on", "'on' is not a number"},
        {"pad rightStick 0 up", "'up' is not a number"},
        {"drag 0 0 1 1 10001", "drag takes at most 10000 steps, not '10001'"},
        {"drag 0 0 1 1 2000000000", "drag takes at most 10000 steps"},
        {"wait 1000001", "wait takes at most 1000000 frames, not '1000001'"},
        {"wait 99999999999", "wait needs a whole number of frames"},
        {"wait 86401s", "wait takes at most 86400 seconds, not '86401s'"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so the count of one error covers this row alone.
        Debug::ScopedCapture log;
        InputScript script = InputScript::Parse(std::string("click 1 1\n# fine so far\n") + c.bad + "\nclick 2 2\n", "in/run.txt");
        EXPECT_FALSE(script.complete()) << c.bad;
        EXPECT_EQ(script.steps().size(), 2u) << c.bad << ": the commands before the bad line stay";
        EXPECT_EQ(log.Count(LogType::Error), 1u) << c.bad;
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("Input script in/run.txt:3: ") + c.reason)) << c.bad;
    }
}

TEST(InputScript, LongScriptsCountTheirFramesWithoutOverflowAndStopAtTheStepLimit) {
    // Thousands of the longest waits add up far past the range of an int.
    std::string waits;
    for (int i = 0; i < 5000; ++i) waits += "wait 1000000\n";
    InputScript longWait = InputScript::Parse(waits, "long.txt");
    ASSERT_TRUE(longWait.complete());
    // The sum is 5,000,000,000, above the int limit of 2,147,483,647. The 64-bit operand keeps the
    // expected value from overflowing as well.
    EXPECT_EQ(longWait.frameCount(), std::int64_t{5000} * 1000000);

    // Nine of the longest drags fit; the tenth would pass the step limit and is a bad line.
    std::string drags;
    // A drag of 10000 moves is 10002 steps with its press and release. Nine make 90018, and a
    // tenth would make 100020, over the limit of 100000.
    for (int i = 0; i < 9; ++i) drags += "drag 0 0 1 1 10000\n";
    Debug::ScopedCapture log;
    InputScript full = InputScript::Parse(drags + "drag 0 0 1 1 10000\nclick 1 1\n", "drags.txt");
    EXPECT_FALSE(full.complete());
    // A whole multiple of 10002 shows that the refused drag left no part of itself behind, and
    // that the click after it was not read.
    EXPECT_EQ(full.steps().size(), 9u * 10002u);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Input script drags.txt:10: the script takes more than 100000 steps"));
}

TEST(InputScript, UnreadableFileIsAnEmptyScriptAndOneErrorLine) {
    Debug::ScopedCapture log;
    const std::string path = (std::filesystem::temp_directory_path() / "rulo-no-such-script.txt").string();
    InputScript script = InputScript::Load(path);
    EXPECT_FALSE(script.complete());
    EXPECT_TRUE(script.steps().empty());
    // The message has no line number, as the failure concerns the whole file.
    EXPECT_TRUE(log.Contains(LogType::Error, "Input script " + path + ": cannot be read"));
}

}  // namespace
