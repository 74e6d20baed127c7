/*
 * Raises exceptions inside the engine's guarded call, which logs them, and checks which of them
 * the crash manager turns into reports and what its OK button then does. Log lines are the only
 * link between the two: the manager listens for them from its Start on. A fatal kind sets
 * needQuit, and that flag decides whether OK quits the application or just closes the panel.
 */
#include "QvTools/Tools/Crash/ProgramCrashManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Platform/Application.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;

// The fixture shares its name with the class under test, so the latter has to be written with its
// QvTool namespace.
class ProgramCrashManager : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        Engine::SceneObject* object = Engine::SceneObject::Create("CrashWatch");
        manager = object->AddComponent<QvTool::ProgramCrashManager>();
        manager->eventOnCrash.AddListener([this](std::string report) { reports.push_back(std::move(report)); });
        manager->eventOnClosePanel.AddListener([this] { ++closes; });
        Frames(1);  // it starts watching in Start
    }

    /// Throws `e` where the engine catches and logs it, as a failing hook would.
    template <class E>
    static void Fail(const E& e) {
        // Throwing the parameter copies it as its static type E. Each caller passes the concrete
        // exception, so the logged name is that of the concrete type.
        Engine::SafeCall([&] { throw e; });
    }

    QvTool::ProgramCrashManager* manager = nullptr;
    std::vector<std::string> reports;
    int closes = 0;
};

TEST_F(ProgramCrashManager, EachFatalKindIsReportedAndOkQuits) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { Fail(std::out_of_range("index 7")); }, "IndexOutOfRangeException: index 7"},
        {[] { Fail(Engine::NullReferenceException("dead tile")); }, "NullReferenceException: dead tile"},
        {[] { Fail(Engine::IOException("disk full")); }, "IOException: disk full"},
    };
    for (const auto& [fail, text] : cases) {
        // One manager serves all rows, so the traces of the row before are cleared. A leftover
        // needQuit or quit request would let the checks below pass without this row having done
        // anything.
        manager->needQuit = false;
        reports.clear();
        Engine::Application::Reset();
        Engine::Debug::ScopedCapture log;

        fail();

        EXPECT_TRUE(log.Contains(LogType::Log, "崩溃，必须退出 " + text)) << text;
        EXPECT_EQ(reports, std::vector<std::string>{text + "\n"}) << "message, line break, empty stack trace";
        EXPECT_TRUE(manager->needQuit) << text;
        // With needQuit set, OK asks the application to quit and does not raise the close event,
        // so closes stays 0.
        manager->OnClickOK();
        EXPECT_TRUE(Engine::Application::isQuitRequested) << text;
        EXPECT_EQ(closes, 0);
    }
}

TEST_F(ProgramCrashManager, OtherExceptionsAreIgnoredWhileOnlyFatalOnesCount) {
    Engine::Debug::ScopedCapture log;

    // The engine still logs this exception; it is the manager that passes over it, since by
    // default only fatal kinds count.
    Fail(Engine::ArgumentException("bad cell"));

    EXPECT_TRUE(log.Contains(LogType::Exception, "ArgumentException: bad cell"));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(manager->needQuit);
    EXPECT_FALSE(log.Contains(LogType::Log, "崩溃"));
}

TEST_F(ProgramCrashManager, WithEveryExceptionReportedOkOnlyClosesThePanel) {
    // With the filter off, a harmless exception is reported too but leaves needQuit unset, so OK
    // raises the close event once and requests no quit.
    manager->onlyCallQuitErrors = false;

    Fail(std::runtime_error("invalid operation"));
    manager->OnClickOK();

    EXPECT_EQ(reports, std::vector<std::string>{"Exception: invalid operation\n"});
    EXPECT_FALSE(manager->needQuit);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Engine::Application::isQuitRequested);
}

TEST_F(ProgramCrashManager, AfterAFatalExceptionHarmlessOnesAreReportedToo) {
    // The order matters: the fatal exception sets needQuit, and from then on the second one is
    // reported although the filter is still on. Alone it would be ignored.
    Fail(Engine::NullReferenceException("dead tile"));
    Fail(Engine::ArgumentException("bad cell"));

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], "ArgumentException: bad cell\n");
}

TEST_F(ProgramCrashManager, LinesThatAreNotExceptionsNeverCount) {
    Engine::Debug::ScopedCapture log;

    // These texts name fatal exceptions but are logged as error, warning and info. The log type
    // must decide, not a search for the name in the text.
    Engine::Debug::LogError("IOException: the save file is locked");
    Engine::Debug::LogWarning("NullReferenceException in a warning");
    Engine::Debug::Log("IndexOutOfRangeException in an info line");

    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(manager->needQuit);
    EXPECT_FALSE(log.Contains(LogType::Log, "崩溃"));
}
