// The way-path animator driven by its controller at 60 frames a second: the end of a once run and
// its events, the ping-pong turns, point delays, rewinding on Play, the ease per segment, chaining
// through a list of controllers, and handlers that change the controller's list mid-frame.

#include <string>
#include <vector>

#include "QvTools/Tween/Way/WayAnimator.h"
#include "QvTools/Tween/Way/WayController.h"
#include "QvTools/Tween/Way/WayTest.h"

using Engine::Vector3;
using QvTool::WayAnimator;
using QvTool::WayBezier;
using QvTool::WayController;
using Mode = QvTool::WayAnimator::modes;

namespace {

class WayAnimatorTest : public WayTest {
protected:
    /// A straight path (0,0,0) - (5,0,0) - (10,0,0) at uniform speed with a controller of `pathTime`.
    static WayController* Line(float pathTime, const Vector3& offset = {}) {
        WayBezier* path = MakePath({{offset, Vector3(5.0f / 3.0f, 0, 0)},
                                    {offset + Vector3(5, 0, 0), Vector3(5.0f / 3.0f, 0, 0)},
                                    {offset + Vector3(10, 0, 0), Vector3(5.0f / 3.0f, 0, 0)}});
        auto* way = path->sceneObject()->AddComponent<WayController>();
        way->pathTime = pathTime;
        return way;
    }
    /// An animator on a new object that plays `ways` in `mode` from its first frame.
    static WayAnimator* Animator(std::vector<WayController*> ways, Mode mode, const char* name = "Mover") {
        auto* anim = Engine::SceneObject::Create(name)->AddComponent<WayAnimator>();
        for (WayController* way : ways) anim->wayList.emplace_back(way);
        anim->mode = mode;
        return anim;
    }
    static float X(const WayAnimator* anim) { return anim->transform()->position().x; }
};

TEST_F(WayAnimatorTest, OnceReachesTheEndAfterThePathTimeAndFinishesAFrameLater) {
    WayAnimator* anim = Animator({Line(10.0f)}, Mode::once);
    std::string events;
    anim->AnimStarted.Add([&events] { events += "S"; });
    anim->AnimFinished.Add([&events] { events += "F"; });
    anim->AnimPointReachedWithNumber.Add([&events](int n) { events += std::to_string(n); });
    int frames = 0;
    while (anim->percentage() < 1.0f && frames < 700) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 600, 2);
    EXPECT_NEAR(X(anim), 10.0f, 1e-3f);
    EXPECT_EQ(events, "S012");
    Frames(1);
    EXPECT_EQ(events, "S0122F");
    EXPECT_FALSE(anim->playing);
    // Play at the end starts a new run from 0; Play while playing changes nothing.
    anim->Play();
    anim->Play();
    EXPECT_FLOAT_EQ(anim->percentage(), 0.0f);
    EXPECT_EQ(events, "S0122FS");
    Frames(300);
    EXPECT_NEAR(X(anim), 5.0f, 0.1f);
}

TEST_F(WayAnimatorTest, PingPongTurnsShortOfTheEnds) {
    WayAnimator* anim = Animator({Line(1.0f)}, Mode::pingPong);
    std::vector<std::pair<float, float>> turns;
    anim->AnimPingPong.Add([&] { turns.emplace_back(anim->percentage(), anim->pingPongDirection); });
    Frames(125);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_FLOAT_EQ(turns[0].first, 0.99f);
    EXPECT_FLOAT_EQ(turns[0].second, -1.0f);
    EXPECT_FLOAT_EQ(turns[1].first, 0.01f);
    EXPECT_FLOAT_EQ(turns[1].second, 1.0f);
    EXPECT_FALSE(anim->isReversed());
}

// Each segment takes a second; the middle point holds the mover for 2 s, unless it is stopped.
TEST_F(WayAnimatorTest, TimedDelayPausesAtItsPointAndStopCancelsTheRestart) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "waits");
        WayController* way = Line(2.0f, Vector3(0, stop ? 5.0f : 0.0f, 0));
        Point(way->bezier(), 1)->delayMode = QvTool::WayPoint::DELAY_MODES::timed;
        Point(way->bezier(), 1)->delayTime = 2.0f;
        WayAnimator* anim = Animator({way}, Mode::once);
        int paused = 0;
        anim->AnimPaused.Add([&paused] { ++paused; });
        Frames(70);
        EXPECT_EQ(paused, 1);
        EXPECT_FALSE(anim->playing);
        EXPECT_NEAR(X(anim), 5.0f, 0.1f);
        if (stop) anim->Stop();
        Frames(100);
        EXPECT_NEAR(X(anim), 5.0f, 0.1f);
        Frames(60);
        EXPECT_EQ(anim->playing, !stop);
        if (stop) EXPECT_FLOAT_EQ(anim->percentage(), 0.0f);
        else EXPECT_GT(X(anim), 7.0f);
        Engine::DestroyImmediate(anim->sceneObject());
    }
}

TEST_F(WayAnimatorTest, ReverseRunsBackAndStopsAtZero) {
    WayAnimator* anim = Animator({Line(1.0f)}, Mode::reverse);
    Frames(1);
    EXPECT_GT(X(anim), 9.0f);
    Frames(30);
    EXPECT_NEAR(X(anim), 5.0f, 0.4f);
    anim->Stop();
    EXPECT_FLOAT_EQ(anim->percentage(), 0.0f);
    anim->Reverse();
    EXPECT_EQ(anim->mode, Mode::once);

    WayController* way = anim->curWay();
    way->SetPathSpeed(0.0f);
    EXPECT_FLOAT_EQ(way->pathTime, way->bezier()->storedTotalArcLength() / 0.000001f);
    way->SetPathSpeed(5.0f);
    EXPECT_NEAR(way->pathTime, 2.0f, 1e-3f);
}

// Within a segment the placement follows the ease of the point where it starts; a point whose
// curve was never built counts as linear, like a flat one: the arc-length fraction itself.
TEST_F(WayAnimatorTest, SegmentEaseShapesThePlacement) {
    WayController* way = Line(1.0f);
    WayBezier* path = way->bezier();
    EXPECT_NEAR(way->RecalculatePercentage(0.25f), path->GetNormalisedT(0.25f), 1e-5f);
    Point(path, 0)->SetEase(QvTool::WayPoint::animationEase::easeinout);
    EXPECT_LT(way->RecalculatePercentage(0.1f), path->GetNormalisedT(0.1f) - 0.02f);
    EXPECT_NEAR(way->RecalculatePercentage(0.25f), 0.25f, 1e-3f);
    EXPECT_NEAR(way->RecalculatePercentage(0.75f), path->GetNormalisedT(0.75f), 1e-5f);
    EXPECT_FLOAT_EQ(way->RecalculatePercentage(1.0f), 1.0f);

    WayBezier* unbuilt = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(5, 0, 0), {}}}, false, false);
    ASSERT_EQ(Point(unbuilt, 0)->curve().length(), 0);
    auto* plain = unbuilt->sceneObject()->AddComponent<WayController>();
    for (float p : {0.2f, 0.5f, 0.9f}) EXPECT_NEAR(plain->RecalculatePercentage(p), unbuilt->GetNormalisedT(p), 1e-5f);
}

// Ping-pong through two controllers moves to the other one at every turn: one registration, so
// one move per turn.
TEST_F(WayAnimatorTest, PingPongChainAlternatesControllersOncePerTurn) {
    WayController* a = Line(0.5f);
    WayController* b = Line(0.5f, Vector3(0, 10, 0));
    WayAnimator* anim = Animator({a, b}, Mode::pingPong);
    std::string trace;
    anim->AnimPingPong.Add([&] { trace += anim->curWay() == a ? "a" : "b"; });
    Frames(200);
    EXPECT_EQ(trace.substr(0, 2), "ab");
    for (std::size_t i = 1; i < trace.size(); ++i) EXPECT_NE(trace[i], trace[i - 1]) << trace;
    EXPECT_GE(trace.size(), 5u);
    EXPECT_EQ(a->anims.size() + b->anims.size(), 1u);
}

// A handler that moves its animator to another controller while the first one drives its list:
// the next animator in that list is still driven in the same frame, the moved one only by its new
// controller.
TEST_F(WayAnimatorTest, HandlerMovingAnAnimatorLeavesTheRestOfTheFrameIntact) {
    WayController* a = Line(0.5f);
    WayController* b = Line(10.0f, Vector3(0, 10, 0));
    WayAnimator* first = Animator({a}, Mode::loop, "First");
    WayAnimator* second = Animator({a}, Mode::loop, "Second");
    second->playOnStart = false;
    first->AnimLooped.Add([&] {
        if (first->curWay() == a) first->SetParms(b, Mode::loop);
    });
    Frames(10);
    second->Play();
    float before = second->percentage();
    int frames = 0;
    while (first->curWay() == a && frames < 60) {
        before = second->percentage();
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(first->curWay(), b);
    EXPECT_GT(second->percentage(), before);
    EXPECT_EQ(a->anims.size(), 1u);
    ASSERT_EQ(b->anims.size(), 1u);
    EXPECT_EQ(b->anims[0].Get(), first);
}

}  // namespace
