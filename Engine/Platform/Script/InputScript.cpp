/*
 * Turns the text of an input script into a list of timed steps. Each line is split into tokens,
 * then a LineParser made for that line checks them and appends steps straight to the script's
 * list. The command handlers check all their arguments before they add a step, so a refused line
 * leaves nothing behind. A failure travels up as false with its reason in a string, and Parse adds
 * the source name and line number when it logs it.
 */
#include "Engine/Platform/Script/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Gamepad.h"

namespace Engine {
namespace {

// The quoted flag outlives the quotes because the parser tells the two apart: a quoted "5" is
// refused as a number, and the text command accepts nothing but a quoted token.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; a '#' outside quotes ends it. False on a quote left open.
bool Tokenise(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // '\r' counts as a blank because Load reads the file in binary; a line ending in "\r\n"
        // would otherwise keep the '\r' on its last word.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash takes the next character with it, so \" does not end the text.
                // Characters other than n and t stand for themselves. A backslash at the very end
                // of the line is kept, and the text then fails as unclosed.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    const char e = line[++i];
                    token.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    token.text += line[i];
                }
            }
            if (!closed) {
                error = "text without a closing quote";
                return false;
            }
            tokens.push_back(std::move(token));
        } else {
            // A word also ends at a quote or '#', so move#x gives the word move and then a
            // comment. The character at i is none of these, so each word has at least one
            // character and the loop moves on.
            const std::size_t end = line.find_first_of(" \t\r#\"", i);
            tokens.push_back({line.substr(i, end == std::string::npos ? std::string::npos : end - i), false});
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return true;
}

// The whole word must be used up, so "12px" is refused. The finite check is needed because
// from_chars also accepts "inf" and "nan".
std::optional<float> Number(const Token& token) {
    float value = 0.0f;
    const char* end = token.text.data() + token.text.size();
    auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
    if (token.quoted || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "3.5" fails because reading stops at the dot, and a value too large for an int fails through ec.
// Negative numbers pass; the callers check the range.
std::optional<int> WholeNumber(const Token& token) {
    int value = 0;
    const char* end = token.text.data() + token.text.size();
    auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
    if (token.quoted || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The position in kNames is the button number, so "middle" and "2" both give 2. Digits are
// compared as text, so "02" is unknown.
std::optional<int> Button(const Token& token) {
    static const char* const kNames[] = {"left", "right", "middle", "back", "forward"};
    for (int i = 0; i < 5; ++i) {
        if (token.text == kNames[i] || token.text == std::to_string(i)) return i;
    }
    return std::nullopt;
}

// Reads one command into steps; false with `error` set on a bad line.
class LineParser {
public:
    LineParser(const std::vector<Token>& tokens, int line, std::vector<InputScriptStep>& steps)
        : m_tokens(tokens), m_line(line), m_steps(steps) {}

    // Needs at least one token, since it reads the first one unchecked; InputScript::Parse skips
    // lines without tokens before it gets here.
    bool Parse(std::string& error) {
        const std::string& command = m_tokens[0].text;
        if (m_tokens[0].quoted) return Fail(error, "a line must start with a command");
        if (command == "wait") return Wait(error);
        if (command == "move") return Pointer(error, 2, 2, [&](Vector2 p, int) { Add({ScriptAction::MouseMove{p}}); });
        if (command == "down" || command == "up") {
            const bool down = command == "down";
            // Both actions go into one step, move first, so the button changes at the new position
            // within the same frame.
            return Pointer(error, 2, 3, [&](Vector2 p, int b) {
                Add({ScriptAction::MouseMove{p}, ScriptAction::MouseButton{b, down}});
            });
        }
        if (command == "click") {
            return Pointer(error, 2, 3, [&](Vector2 p, int b) {
                Add({ScriptAction::MouseMove{p}, ScriptAction::MouseButton{b, true}});
                Add({ScriptAction::MouseButton{b, false}});
            });
        }
        if (command == "drag") return Drag(error);
        if (command == "scroll") {
            Vector2 delta;
            if (!Arguments(error, 2, 2) || !Point(error, 1, delta)) return false;
            Add({ScriptAction::Scroll{delta}});
            return true;
        }
        if (command == "key") return Key(error);
        if (command == "text") {
            if (!Arguments(error, 1, 1)) return false;
            if (!m_tokens[1].quoted) return Fail(error, "text needs a quoted text");
            Add({ScriptAction::Text{m_tokens[1].text}});
            return true;
        }
        if (command == "touch") return Touch(error);
        if (command == "pad") return Pad(error);
        if (command == "screenshot") {
            if (!Arguments(error, 1, 1)) return false;
            Add({ScriptAction::Screenshot{m_tokens[1].text}});
            return true;
        }
        if (command == "quit") {
            if (!Arguments(error, 0, 0)) return false;
            Add({ScriptAction::Quit{}});
            return true;
        }
        return Fail(error, "unknown command '" + command + "'");
    }

private:
    static bool Fail(std::string& error, std::string reason) {
        error = std::move(reason);
        return false;
    }

    // The count leaves out the command word: "click 5" has two tokens but one argument, and fails
    // with "click takes 2 to 3 arguments, not 1". The handlers call this before they index
    // m_tokens, which is what keeps those reads in range.
    bool Arguments(std::string& error, std::size_t least, std::size_t most) {
        const std::size_t count = m_tokens.size() - 1;
        if (count >= least && count <= most) return true;
        const std::string wanted = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
        return Fail(error, m_tokens[0].text + " takes " + wanted + " arguments, not " + std::to_string(count));
    }

    // Reads the tokens at first and first + 1, so the argument count must have been checked. If
    // both are bad the error names x, and point is written only when both are good.
    bool Point(std::string& error, std::size_t first, Vector2& point) {
        auto x = Number(m_tokens[first]);
        auto y = Number(m_tokens[first + 1]);
        if (!x || !y) return Fail(error, "'" + m_tokens[x ? first + 1 : first].text + "' is not a number");
        point = Vector2(*x, *y);
        return true;
    }

    // Shared by the commands that begin with a position. It calls add once, after every check has
    // passed; without a fourth token the button stays 0, the left one.
    template <class F>
    bool Pointer(std::string& error, std::size_t least, std::size_t most, F add) {
        Vector2 point;
        if (!Arguments(error, least, most) || !Point(error, 1, point)) return false;
        int button = 0;
        if (m_tokens.size() > 3) {
            auto named = Button(m_tokens[3]);
            if (!named) return Fail(error, "unknown mouse button '" + m_tokens[3].text + "'");
            button = *named;
        }
        add(point, button);
        return true;
    }

    // A trailing 's' chooses seconds: "0.5s" is cut to "0.5" and read as a number, while "5" is
    // read as frames. A lone "s" leaves an empty text, which Number refuses. The cut is made on a
    // copy, so the errors can still quote the word as written.
    bool Wait(std::string& error) {
        if (!Arguments(error, 1, 1)) return false;
        Token amount = m_tokens[1];
        if (!amount.text.empty() && amount.text.back() == 's') {
            amount.text.pop_back();
            auto seconds = Number(amount);
            if (!seconds || *seconds < 0) return Fail(error, "wait needs seconds of 0 or more, not '" + m_tokens[1].text + "'");
            if (*seconds > InputScript::kMaxWaitSeconds)
                return Fail(error, "wait takes at most " + std::to_string(static_cast<int>(InputScript::kMaxWaitSeconds)) + " seconds, not '" + m_tokens[1].text + "'");
            // A wait of 0 seconds adds no step, because a step with seconds at 0 counts as a frame
            // step and would last one frame.
            if (*seconds > 0) m_steps.push_back({{}, 1, *seconds, m_line});
            return true;
        }
        auto frames = WholeNumber(amount);
        if (!frames || *frames < 0) return Fail(error, "wait needs a whole number of frames of 0 or more, not '" + amount.text + "'");
        if (*frames > InputScript::kMaxWaitFrames)
            return Fail(error, "wait takes at most " + std::to_string(InputScript::kMaxWaitFrames) + " frames, not '" + amount.text + "'");
        // A step of 0 frames must not reach the player: it decrements the count before comparing
        // it with 0, so it would go to -1 and miss the end.
        if (*frames > 0) m_steps.push_back({{}, *frames, 0.0, m_line});
        return true;
    }

    bool Drag(std::string& error) {
        Vector2 from;
        Vector2 to;
        if (!Arguments(error, 4, 5) || !Point(error, 1, from) || !Point(error, 3, to)) return false;
        int steps = 10;
        if (m_tokens.size() > 5) {
            auto count = WholeNumber(m_tokens[5]);
            if (!count || *count < 1) return Fail(error, "drag needs 1 or more steps, not '" + m_tokens[5].text + "'");
            // The limit has to be checked here, before the loop below, because Parse compares the
            // total with kMaxSteps only after the whole line has been added.
            if (*count > InputScript::kMaxDragSteps)
                return Fail(error, "drag takes at most " + std::to_string(InputScript::kMaxDragSteps) + " steps, not '" + m_tokens[5].text + "'");
            steps = *count;
        }
        Add({ScriptAction::MouseMove{from}, ScriptAction::MouseButton{0, true}});
        // "drag 0 0 100 50 4" moves to (25, 12.5), (50, 25), (75, 37.5) and (100, 50), making 6
        // steps with the press and the release. The last move uses the end point itself, so
        // rounding cannot miss it.
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Add({ScriptAction::MouseMove{i == steps ? to : Vector2(from + (to - from) * t)}});
        }
        Add({ScriptAction::MouseButton{0, false}});
        return true;
    }

    bool Key(std::string& error) {
        if (!Arguments(error, 1, 2)) return false;
        // The key name is the last token in both forms. With only two tokens, "key up" is
        // therefore a tap of the key named up, not a release.
        const Token& name = m_tokens.back();
        const KeyCode key = KeyCodeFromName(name.text);
        if (key == KeyCode::None) return Fail(error, "unknown key '" + name.text + "'");
        if (m_tokens.size() == 2) {
            Add({ScriptAction::Key{key, true}});
            Add({ScriptAction::Key{key, false}});
            return true;
        }
        const std::string& edge = m_tokens[1].text;
        if (edge != "down" && edge != "up") return Fail(error, "key takes down or up before the key name, not '" + edge + "'");
        Add({ScriptAction::Key{key, edge == "down"}});
        return true;
    }

    bool Touch(std::string& error) {
        if (!Arguments(error, 4, 4)) return false;
        const std::string& phaseName = m_tokens[1].text;
        TouchPhase phase;
        if (phaseName == "down") phase = TouchPhase::Began;
        else if (phaseName == "move") phase = TouchPhase::Moved;
        else if (phaseName == "up") phase = TouchPhase::Ended;
        else if (phaseName == "cancel") phase = TouchPhase::Canceled;
        else return Fail(error, "touch takes down, move, up or cancel, not '" + phaseName + "'");
        // Finger ids are checked for sign only; whether a move or up follows a down for the same
        // finger is not checked here.
        auto id = WholeNumber(m_tokens[2]);
        if (!id || *id < 0) return Fail(error, "touch needs a finger id of 0 or more, not '" + m_tokens[2].text + "'");
        Vector2 point;
        if (!Point(error, 3, point)) return false;
        Add({ScriptAction::Touch{*id, phase, point}});
        return true;
    }

    bool Pad(std::string& error) {
        if (!Arguments(error, 2, 3)) return false;
        // The layout of a gamepad that is never added tells which controls there are.
        static const Gamepad layout;
        const InputControl* control = layout.TryGetChildControl(m_tokens[1].text);
        if (!control) return Fail(error, "a gamepad has no control '" + m_tokens[1].text + "'");
        const bool vector = control->type() == InputControlType::Vector2;
        // Four tokens mean two numbers. "pad leftStick 0.5" has three tokens for a two-number
        // control, so it is refused, as is a second number for a button.
        if (vector != (m_tokens.size() == 4)) {
            return Fail(error, "pad " + m_tokens[1].text + " takes " + (vector ? "two numbers" : "one number"));
        }
        Vector2 value;
        if (vector) {
            if (!Point(error, 2, value)) return false;
        } else {
            auto number = Number(m_tokens[2]);
            if (!number) return Fail(error, "'" + m_tokens[2].text + "' is not a number");
            // A single number travels in x, and the player reads only x for such controls.
            value.x = *number;
        }
        Add({ScriptAction::Pad{m_tokens[1].text, value}});
        return true;
    }

    // One call makes one step of one frame. Actions passed together are fed in that frame in the
    // order given; separate calls put them in successive frames.
    void Add(std::vector<InputScriptAction> actions) { m_steps.push_back({std::move(actions), 1, 0.0, m_line}); }

    // Tokens and steps are held by reference, so a parser must not outlive the line it was made
    // for.
    const std::vector<Token>& m_tokens;
    int m_line;
    std::vector<InputScriptStep>& m_steps;
};

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    script.m_name = name;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file. The upper bound keeps the counter from overflowing.
    for (int number = 1; std::getline(in, line) && number < std::numeric_limits<int>::max(); ++number) {
        std::vector<Token> tokens;
        std::string error;
        bool ok = Tokenise(line, tokens, error);
        // The test of ok matters: a line with just an unclosed quote also has no tokens, but must
        // go on to the error below.
        if (ok && tokens.empty()) continue;
        const std::size_t before = script.m_steps.size();
        if (ok) ok = LineParser(tokens, number, script.m_steps).Parse(error);
        // A line may overshoot and is then taken out whole. With 99,999 steps held, a click makes
        // 100,001, and the list goes back to 99,999 rather than keeping a press without its
        // release.
        if (ok && script.m_steps.size() > kMaxSteps) {
            script.m_steps.resize(before);
            ok = false;
            error = "the script takes more than " + std::to_string(kMaxSteps) + " steps";
        }
        if (!ok) {
            Debug::LogError("Input script " + name + ":" + std::to_string(number) + ": " + error);
            script.m_complete = false;
            break;
        }
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Input script " + path + ": cannot be read");
        InputScript script;
        script.m_name = path;
        script.m_complete = false;
        return script;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// The sum is 64-bit because 100,000 steps of 1,000,000 frames make 100,000,000,000, too many for a
// 32-bit int. "wait 5", a click and "wait 2s" give 7.
std::int64_t InputScript::frameCount() const {
    std::int64_t frames = 0;
    for (const InputScriptStep& step : m_steps) {
        if (step.seconds <= 0) frames += step.frames;
    }
    return frames;
}

}  // namespace Engine
