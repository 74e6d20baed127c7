/*
 * Checks unrelated helpers that turn text into values or values into text: vectors, type and
 * method names, time spans, a timing log line and enums. Parsing failures give a zero value plus a
 * logged error, so the tests capture the log to tell a failure from a real zero.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "tests/QvTools/QvToolsTest.h"

namespace {

class MiscMarker : public Engine::Behaviour {
    // The name given here, not the C++ class name, is what GetFuncName must return.
    ENGINE_TYPE(MiscMarker, "Tests.MiscMarker", Engine::Behaviour)
};

}  // namespace

class QvToolsMisc : public QvToolsTest {};

// Round and square brackets are both accepted, as are spaces around a number, a leading plus and
// an exponent.
TEST_F(QvToolsMisc, StringToVector3ReadsAParenthesisedTriple) {
    const struct {
        const char* text;
        Engine::Vector3 expected;
    } cases[] = {
        {"(1,2,3)", {1, 2, 3}},
        {"(1.5, -2 , 3e1)", {1.5f, -2, 30}},
        {"[+0.25,0,-0.5]", {0.25f, 0, -0.5f}},
    };
    for (const auto& c : cases) EXPECT_EQ(QvTools::StringToVector3(c.text), c.expected) << c.text;
}

TEST_F(QvToolsMisc, StringToVector3LogsBadTextAndGivesZero) {
    for (const char* text : {"", "x", "(1,2)", "(a,b,c)", "(1,,3)", "(1;2;3)", "(1,2,3"}) {
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(QvTools::StringToVector3(text), Engine::Vector3::zero()) << text;
        // The zero vector is also what "(0,0,0)" would give, so the quoted text in the log is what
        // marks the failure.
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, std::string("\"") + text + "\"")) << text;
    }
}

TEST_F(QvToolsMisc, GetFuncNameJoinsTheTypeAndTheMethod) {
    MiscMarker* marker = Engine::SceneObject::Create("Host")->AddComponent<MiscMarker>();
    EXPECT_EQ(QvTools::GetFuncName(marker, "Run"), "Tests.MiscMarker/Run");
    // An empty method name leaves out the slash too, and a null object below gives a fixed text
    // whatever the method.
    EXPECT_EQ(QvTools::GetFuncName(marker, ""), "Tests.MiscMarker");
    EXPECT_EQ(QvTools::GetFuncName(nullptr, "Run"), "<null>");
}

// Days appear only when there are some: 90061 s is 86400 + 3661, so 1.01:01:01. The smallest int
// has no positive counterpart in 32 bits, yet must come out as 24855 days, 3 h, 14 min and 8 s.
TEST_F(QvToolsMisc, ConvertTimeToStringWritesATimeSpan) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},         {3661, "01:01:01"},
        {86399, "23:59:59"}, {90061, "1.01:01:01"},   {-5, "-00:00:05"},
        {-2147483647 - 1, "-24855.03:14:08"},
    };
    for (const auto& c : cases) EXPECT_EQ(QvTools::ConvertTimeToString(c.seconds), c.text) << c.seconds;
}

TEST_F(QvToolsMisc, LogTimerRunsTheActionAndLogsTimeAndMemory) {
    Engine::Debug::ScopedCapture log;
    int runs = 0;
    QvTools::LogTimer([&] { ++runs; }, 5, "fill");
    EXPECT_EQ(runs, 5);
    const auto records = log.records();
    // Five runs share one log line: the action is timed as a whole.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, Engine::LogType::Log);
    // Time and memory vary between runs, so only their form is checked. The memory figures may be
    // negative, as usage can fall while the action runs.
    const std::regex line(
        R"(fill use total seconds <color=#fc5633>[0-9.e+-]+</color> s use memory size is )"
        R"(<color=#207245>-?[0-9.e+-]+ (mb|kb)</color> \((-?[0-9]+) byte\))");
    EXPECT_TRUE(std::regex_match(records[0].text, line)) << records[0].text;
}

TEST_F(QvToolsMisc, StringToEnumParsesThroughEnumTools) {
    enum class Lane { Left, Right };
    Engine::Debug::ScopedCapture log;
    // Digits are taken as the enum's numeric value, so "1" is Right. An unknown name falls back to
    // Left, the value 0, and only the log shows that it failed.
    EXPECT_EQ(QvTools::StringToEnum<Lane>("1"), Lane::Right);
    EXPECT_EQ(QvTools::StringToEnum<Lane>("Middle"), Lane::Left);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Don't convert string to Lane, text:Middle"));
}
