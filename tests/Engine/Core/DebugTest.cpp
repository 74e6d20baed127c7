/*
 * Checks how one logged line travels: handlers of Application::logMessageReceived get it first,
 * then the sinks, which are the active captures, stderr and Player.log when a log folder is set.
 * Handlers and captures are global state, so the tests remove what they add, by token or by scope.
 * The log folder is global too, and tests that set one use a temporary folder and end it before
 * removing the files. The last tests cover handlers that log themselves, the set-aside file of an
 * earlier run and two processes logging to one folder.
 */
#include "Engine/Core/Debug.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/HookRecorder.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

using Message = std::tuple<std::string, std::string, LogType>;

// Subscribes to logMessageReceived for the test's duration.
class MessageRecorder {
public:
    // The handler keeps a pointer to this object, so a recorder must stay where it was built.
    // messages is declared before m_token, so the vector exists before the handler can be called.
    MessageRecorder() : m_token(Application::logMessageReceived.Add([this](const std::string& text, const std::string& stack, LogType type) {
        messages.emplace_back(text, stack, type);
    })) {}
    // Removal runs in the destructor body, before the members die, so a later log line can't reach
    // a destroyed vector.
    ~MessageRecorder() { Application::logMessageReceived.Remove(m_token); }
    std::vector<Message> messages;

private:
    EventToken m_token;
};

// Returns "" for a file that can't be opened, so a missing log shows up as a text mismatch, not as
// an error of its own.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Debug, EveryLineReachesLogMessageReceivedAndTheCapture) {
    MessageRecorder recorder;
    Debug::ScopedCapture capture;
    Debug::Log("info");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogException("Exception: thrown");

    // The middle element is the stack text, which is empty for each of the four kinds,
    // LogException included.
    EXPECT_EQ(recorder.messages, (std::vector<Message>{{"info", "", LogType::Log},
                                                       {"careful", "", LogType::Warning},
                                                       {"broken", "", LogType::Error},
                                                       {"Exception: thrown", "", LogType::Exception}}));
    auto records = capture.records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].type, LogType::Error);
    EXPECT_EQ(records[2].text, "broken");
    EXPECT_TRUE(records[2].context.IsEmpty());
    // Contains needs both the type and a part of the text to match: "care" is found in "careful"
    // as a Warning, but not among the Errors.
    EXPECT_TRUE(capture.Contains(LogType::Warning, "care"));
    EXPECT_FALSE(capture.Contains(LogType::Error, "care"));
    EXPECT_EQ(capture.Count(LogType::Log), 1u);
}

TEST(Debug, EventFiresBeforeTheSinksSeeTheLine) {
    Debug::ScopedCapture capture;
    // 99 can't be the size here, so the test also fails if the handler never runs.
    std::size_t seenByCaptureFirst = 99;
    EventToken token = Application::logMessageReceived.Add(
        [&](const std::string&, const std::string&, LogType) { seenByCaptureFirst = capture.records().size(); });
    Debug::Log("ordered");
    Application::logMessageReceived.Remove(token);
    // Zero records inside the handler means the capture had not stored "ordered" yet.
    EXPECT_EQ(seenByCaptureFirst, 0u);
}

TEST(Debug, CaptureKeepsTheContextObject) {
    Object culprit;
    Debug::ScopedCapture capture;
    Debug::LogError("missing sound 'Click'", &culprit);
    auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].context == Ref<Object>(&culprit));
}

TEST(Debug, NestedCapturesBothRecordUntilTheyEnd) {
    Debug::ScopedCapture outer;
    {
        Debug::ScopedCapture inner;
        Debug::Log("both");
        // Ending the inner capture must not end the outer one, which goes on to hold both lines.
        EXPECT_EQ(inner.records().size(), 1u);
    }
    Debug::Log("outer only");
    EXPECT_EQ(outer.records().size(), 2u);
}

TEST(Debug, SafeCallLogsWhatWasThrownAsAnException) {
    Debug::ScopedCapture capture;
    Object context;
    EXPECT_TRUE(SafeCall([] {}));
    // An empty Ref throws on operator->, which gives SafeCall an engine exception to catch and a
    // context to log with it.
    EXPECT_FALSE(SafeCall([] { Ref<Object>().operator->(); }, &context));
    // An int is no std::exception, so it has no what() to print and the log gets the fixed text
    // checked below.
    EXPECT_FALSE(SafeCall([] { throw 42; }));

    auto records = capture.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, LogType::Exception);
    // rfind with start position 0 can match only at the beginning, so this is a "starts with" test
    // that leaves the rest of the message free.
    EXPECT_EQ(records[0].text.rfind("NullReferenceException: ", 0), 0u) << records[0].text;
    EXPECT_TRUE(records[0].context == Ref<Object>(&context));
    EXPECT_EQ(records[1].text, "Exception: unknown exception");
}

using DebugInScene = RecorderTest;

// The text handed to handlers and captures stays as logged; the lines on stderr and in Player.log
// say which object threw.
TEST_F(DebugInScene, ExceptionLinesNameTheObjectThatThrew) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("rulo-debug-culprit-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SceneObject* board = SceneObject::Create("Board");
    SceneObject* cell = SceneObject::Create("Cell");
    cell->transform()->SetParent(board->transform());
    auto* behaviour = cell->AddComponent<HookRecorder>();
    // An Object that is neither a component nor a scene object, so there is no name or path to
    // print for it.
    Object loose;

    Debug::SetLogFolder(folder.string());
    Debug::ScopedCapture capture;
    testing::internal::CaptureStderr();
    Debug::LogException("Exception: from a component", behaviour);
    Debug::LogException(std::out_of_range("from an object"), cell);
    Debug::LogException("Exception: from nothing in a scene", &loose);
    Debug::LogError("an error keeps its text", behaviour);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Ends logging to the folder before the file is compared and the folder removed.
    Debug::SetLogFolder("");

    // A component adds its type, object name and path; a scene object adds just name and path; a
    // loose Object adds nothing. The Error line keeps its plain text even though it was given the
    // same component as context.
    const std::string expected =
        "[Exception] Exception: from a component (in Tests.HookRecorder on 'Cell' at /Board/Cell)\n"
        "[Exception] IndexOutOfRangeException: from an object (in 'Cell' at /Board/Cell)\n"
        "[Exception] Exception: from nothing in a scene\n"
        "[Error] an error keeps its text\n";
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(ReadFile(folder / "Player.log"), expected);
    EXPECT_EQ(capture.records()[0].text, "Exception: from a component");
    std::filesystem::remove_all(folder);
}

// The event fires before a line is stored, so the echoes nest: "start" triggers echo 1, that
// triggers echo 2, that triggers echo 3, and the third calls no handler again. Together that is 1
// + 3 = 4 records.
TEST(Debug, HandlerThatLogsOnEveryLineStopsAfterThreeNestedLevels) {
    EventToken token = Application::logMessageReceived.Add(
        [](const std::string&, const std::string&, LogType) { Debug::Log("echo"); });
    Debug::ScopedCapture capture;
    Debug::Log("start");
    Application::logMessageReceived.Remove(token);
    EXPECT_EQ(capture.Count(LogType::Log), 4u);
}

TEST(Debug, PlayerLogKeepsThePreviousRunAsideThenGetsOneLinePerMessage) {
    auto folder = std::filesystem::temp_directory_path() / ("rulo-debug-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // SetLogFolder moves the file aside.
    std::ofstream(folder / "Player.log") << "from an earlier run\n";

    Debug::SetLogFolder(folder.string());
    Debug::Log("first");
    Debug::LogError("second");
    // Read while the log is still open, so a line must be in the file as soon as its Log call
    // returns.
    std::string written = ReadFile(folder / "Player.log");
    Debug::SetLogFolder("");
    Debug::Log("after closing");

    EXPECT_EQ(written, "first\n[Error] second\n");
    // "after closing" must not appear: the file still equals what was read before the folder was
    // reset.
    EXPECT_EQ(ReadFile(folder / "Player.log"), written);
    EXPECT_EQ(ReadFile(folder / "Player-prev.log"), "from an earlier run\n");
    std::filesystem::remove_all(folder);
}

// A second run starting while the first still logs: neither may write holes (NUL bytes) or torn
// lines into the other's log.
TEST(Debug, OverlappingRunsKeepEveryLineWhole) {
    auto folder = std::filesystem::temp_directory_path() / ("rulo-debug-overlap-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string padding(200, 'x');
    Debug::SetLogFolder(folder.string());
    for (int i = 0; i < 20; ++i) Debug::Log("first run " + padding);

    // The child starts with a copy of the parent's logging state, including its open log, after 20
    // lines are already written.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Drops the inherited log first, so that the next call starts a run of its own and sets
        // the first run's file aside.
        Debug::SetLogFolder("");
        Debug::SetLogFolder(folder.string());
        for (int i = 0; i < 5; ++i) Debug::Log("second run");
        // Leaves without running exit handlers or the rest of the test program, which belong to
        // the parent.
        _exit(0);
    }
    int status = 0;
    // Waiting makes the order fixed: the parent's last five lines come after the second run has
    // taken over the folder.
    waitpid(child, &status, 0);
    for (int i = 0; i < 5; ++i) Debug::Log("first run goes on");
    Debug::SetLogFolder("");

    // Both files are joined because the test asks only that each line survives whole, not which
    // file it ends up in.
    std::string all;
    for (const char* name : {"Player.log", "Player-prev.log"}) {
        const std::string text = ReadFile(folder / name);
        EXPECT_EQ(text.find('\0'), std::string::npos) << name;
        all += text;
    }
    std::istringstream lines(all);
    int first = 0, second = 0, goesOn = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line == "first run " + padding) ++first;
        else if (line == "second run") ++second;
        else if (line == "first run goes on") ++goesOn;
        else ADD_FAILURE() << "torn line: " << line.substr(0, 40);
    }
    EXPECT_EQ(first, 20);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(goesOn, 5);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
