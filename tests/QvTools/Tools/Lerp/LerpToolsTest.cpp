/*
 * Checks the runner that moves values over time. Elements are handed to the LerpTools instance,
 * which steps them each frame, reports value and colour through a callback and drops them when
 * they are done. The tests advance frames of a fixed length, so the exact series of reported
 * values can be compared. They cover the ways of looping, the two clocks, times of zero or less,
 * and a runner that is destroyed.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Lerp/LerpTools.h"

using Engine::Color;
using QvTool::LerpTools;

namespace {

class LerpToolsTest : public QvToolsTest {
protected:
    // A value callback bound to an object, so that RemoveElement can find it.
    struct Sink : Engine::Behaviour {
        ENGINE_TYPE(Sink, "Tests.LerpSink", Engine::Behaviour)
    public:
        std::vector<float> values;
        std::vector<Color> colors;
        // Both lists grow together, so the same index belongs to the same report.
        void OnLerp(float value, Color color) {
            values.push_back(value);
            colors.push_back(color);
        }
    };

    void SetUp() override {
        QvToolsTest::SetUp();
        // Allows the steps of 0.25 and 0.5 seconds used below to pass without being cut short.
        Engine::Time::maximumDeltaTime = 1;
        sink = Engine::SceneObject::Create("Sink")->AddComponent<Sink>();
    }

    // Runs from 0 to 10, so a frame of 0.25 adds 2.5 when timeOnce is 1. Each finish is counted in
    // finished, and the values go to the sink.
    std::shared_ptr<LerpTools::Element> Add(LerpTools::LerpType type, float timeOnce, bool ignoreTimeScale = false) {
        auto element = std::make_shared<LerpTools::Element>(0.0f, 10.0f, timeOnce, ignoreTimeScale, type);
        LerpTools::instance()->AddElement(element, LerpTools::DelLerp(sink, &Sink::OnLerp), [this] { ++finished; });
        return element;
    }

    Sink* sink = nullptr;
    int finished = 0;
};

TEST_F(LerpToolsTest, OnceReportsTheEndValueTwiceAndLeavesTheListAFrameAfterFinishing) {
    Add(LerpTools::LerpType::Once, 1);
    LerpTools* runner = LerpTools::instance();
    EXPECT_EQ(runner->sceneObject()->name, "_FloatLerp");
    Frames(5, 0.25);
    // Four frames reach 10 and the fifth reports it once more. The element is still listed then,
    // and the sixth frame removes it without another report.
    EXPECT_EQ(sink->values, (std::vector<float>{2.5f, 5, 7.5f, 10, 10}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner->elements.size(), 1u);
    Frames(1, 0.25);
    EXPECT_TRUE(runner->elements.empty());
    EXPECT_EQ(sink->colors.back(), Color::white());
}

TEST_F(LerpToolsTest, PingPongComesBackAndFinishesWhileToggleLoopKeepsGoing) {
    Add(LerpTools::LerpType::PingPong, 1);
    Frames(8, 0.25);
    // The time given covers one direction only, so there and back takes eight frames of 0.25, and
    // it counts as finished once, at the end.
    EXPECT_EQ(sink->values, (std::vector<float>{2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}));
    EXPECT_EQ(finished, 1);

    sink->values.clear();
    Add(LerpTools::LerpType::ToggleLoop, 0.5f);
    Frames(6, 0.25);
    // At half a second per direction each frame moves by 5. The loop turns at both ends without
    // calling the finish callback, so the count stays at 1.
    EXPECT_EQ(sink->values, (std::vector<float>{5, 10, 5, 0, 5, 10}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(LerpTools::instance()->elements.size(), 1u);
}

TEST_F(LerpToolsTest, TheToolkitScaleStopsOnlyElementsOnTheToolkitClock) {
    QvTool::QvTime::SetTimeScale(0);
    // The flag ties the element to QvTime, whose scale is 0, so it reports each frame but stays at
    // 0. The element added further down without the flag moves on under the same scale.
    Add(LerpTools::LerpType::Once, 1, true);
    Frames(3, 0.25);
    EXPECT_EQ(sink->values, (std::vector<float>{0, 0, 0}));

    // Found by a newly built callback, which must compare equal to the stored one because it has
    // the same object and method. Left in place, the halted element would mix its zeros into the
    // next series.
    LerpTools::instance()->RemoveElement(LerpTools::DelLerp(sink, &Sink::OnLerp));
    sink->values.clear();
    Add(LerpTools::LerpType::Once, 1, false);
    Frames(2, 0.25);
    EXPECT_EQ(sink->values, (std::vector<float>{2.5f, 5}));
}

TEST_F(LerpToolsTest, NoTimeJumpsToTheEndInsteadOfDividingByZero) {
    struct Case {
        float timeOnce;
        double frame;
    };
    // A time of 0 in a frame of 0 would be 0 / 0. All three cases must report the end value
    // exactly once and finish once.
    for (const Case& c : {Case{0, 0.25}, Case{0, 0}, Case{-1, 0.25}}) {
        sink->values.clear();
        finished = 0;
        Add(LerpTools::LerpType::Once, c.timeOnce);
        Frames(2, c.frame);
        EXPECT_EQ(sink->values, std::vector<float>{10}) << c.timeOnce << " " << c.frame;
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(LerpToolsTest, AnElementWithACallbackKeepsItsOwnAndOneWithoutNeverSteps) {
    std::vector<float> own;
    auto element = std::make_shared<LerpTools::Element>(0.0f, 1.0f, Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1.0f,
                                                         LerpTools::LerpType::Once, false,
                                                         LerpTools::DelLerp([&](float v, Color) { own.push_back(v); }));
    // The element already has a callback, so the one passed here must not replace it, and the sink
    // stays empty.
    LerpTools::instance()->AddElement(element, LerpTools::DelLerp(sink, &Sink::OnLerp));
    Frames(2, 0.5);
    EXPECT_EQ(own, (std::vector<float>{0.5f, 1}));
    EXPECT_TRUE(sink->values.empty());
    EXPECT_EQ(element->curColor, Color(1, 1, 1, 1));

    // Stepped directly and without a callback: Update refuses with false, even though a full
    // second would complete it.
    LerpTools::Element idle(0, 1, 1, false, LerpTools::LerpType::Once);
    EXPECT_FALSE(idle.Update(1, 1));
}

TEST_F(LerpToolsTest, ARunnerLostWithItsSceneIsMadeAgain) {
    LerpTools* first = LerpTools::instance();
    Engine::Ref<LerpTools> firstRef(first);
    Engine::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(firstRef);
    // A new runner may be given the old address, so the test relies on the Ref for the loss and
    // does not compare the pointers.
    EXPECT_NE(LerpTools::instance(), nullptr);
}

}  // namespace
