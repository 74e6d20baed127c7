/*
 * Shows that a handle kept after its count has ended can't reach the counter, even though the same
 * counter object is now serving another count. One count ends by running out and one by stopping
 * itself; a third then takes over the reused counter. Both old handles are put through their
 * operations before the third count is checked.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Time/CountRecorder.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

using Engine::SceneObject;
using QvTool::_StaticQvTimeCount;

namespace {

class QvTimeCountHandle : public QvToolsTest {
protected:
    static Engine::Component* Target(const char* name) { return SceneObject::Create(name)->transform(); }

    // Every operation of a stale handle, which must leave the counter alone.
    static void Meddle(const QvTool::QvTimeCountHandle& stale) {
        EXPECT_FALSE(stale.isInit());
        EXPECT_FALSE(stale.target());
        EXPECT_EQ(stale.Current(), nullptr);
        // These settings are the opposite of what the live count has, so a call that got through
        // would show in its flags or its queue.
        stale.SetIgnoreTime(false);
        stale.SetDebugLog(true);
        stale.AddToQueue(5, nullptr);
        stale.DestroyThis();
    }
};

}  // namespace

TEST_F(QvTimeCountHandle, StaleHandleCannotTouchTheCounterServingAnotherCount) {
    auto ended = _StaticQvTimeCount::DoQvTimeCount(Target("First"), 0.25f, nullptr, false, true);
    QvTool::QvTimeCount* counter = ended.Current();
    Frames(1, 0.25);
    // Ended inside its own first report: stale as it is handed out.
    Engine::Component* quitter = Target("Quitter");
    // The first report is made inside this call, so the callback stops the count before the handle
    // has been returned.
    auto quit = _StaticQvTimeCount::DoQvTimeCount(
        quitter, 1, [quitter](float, float) { _StaticQvTimeCount::DoStopQvTimeCount(quitter); }, false, true);

    CountRecorder rec;
    Engine::Component* second = Target("Second");
    auto live = _StaticQvTimeCount::DoQvTimeCount(second, 1, rec.Callback(), false, true);
    // The test rests on this reuse. With a different counter, the calls on the old handles would
    // prove nothing about the live count.
    ASSERT_EQ(live.Current(), counter);
    Meddle(ended);
    Meddle(quit);
    Frames(1, 0.25);

    ASSERT_TRUE(live.isInit());
    EXPECT_TRUE(live.target() == second);
    EXPECT_TRUE(counter->ignoreTime);
    EXPECT_FALSE(counter->debugLog);
    EXPECT_TRUE(counter->queueTime.empty());
    // The live count moved on by one ordinary frame, so neither DestroyThis call ended or
    // restarted it.
    EXPECT_EQ(rec.reports.back(), CountRecorder::Report(0.25f, 1));
}
