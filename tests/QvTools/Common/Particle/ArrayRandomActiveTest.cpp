/*
 * Checks a component that switches a random choice of its targets. When count reaches the number
 * of targets, all of them take the value of active; a smaller count leads to random picks, and
 * ReInit sets the opposite of active. Make builds the component with its targets, and OnCount
 * tells how many are on after a launch.
 */
#include "QvTools/Common/Particle/ArrayRandomActive.h"

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "QvTools/Common/Particle/ParticleTest.h"

namespace {

class ArrayRandomActive : public ParticleTest {
protected:
    QvTool::ArrayRandomActive* Make(int targetCount, int count, bool active) {
        auto* c = Engine::SceneObject::Create("Switch")->AddComponent<QvTool::ArrayRandomActive>();
        c->count = count;
        c->active = active;
        for (int i = 0; i < targetCount; ++i) c->targets.emplace_back(Engine::SceneObject::Create("T" + std::to_string(i)));
        return c;
    }
    static int OnCount(const QvTool::ArrayRandomActive& c) {
        int on = 0;
        // The test of t comes first because a destroyed target leaves an empty entry.
        for (const auto& t : c.targets) on += t && t->activeSelf() ? 1 : 0;
        return on;
    }
};

}  // namespace

TEST_F(ArrayRandomActive, CountAtLeastTheTargetsSetsThemAllToActive) {
    struct Case {
        int count;
        bool active;
        int on;
    } cases[] = {{5, true, 5}, {5, false, 0}, {9, false, 0}};
    for (const Case& c : cases) {
        QvTool::ArrayRandomActive* switcher = Make(5, c.count, c.active);
        // Switched on first, so that a count of 0 can only come from the launch.
        if (!c.active) switcher->SetActiveAll(true);
        switcher->Lanuch();
        EXPECT_EQ(OnCount(*switcher), c.on) << "count " << c.count << " active " << c.active;
    }
}

TEST_F(ArrayRandomActive, FewerPicksThanTargetsSwitchOnTwoOrThreeOfFive) {
    // Each pick differs from the one before it, so three picks name two or three targets.
    bool sawTwo = false, sawThree = false;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // Seeds 0 to 199 make the draws repeatable. Picks A, B, A name two targets and A, B, C
        // three; both must turn up.
        Engine::Random::InitState(seed);
        QvTool::ArrayRandomActive* switcher = Make(5, 3, false);
        switcher->Lanuch();
        const int on = OnCount(*switcher);
        ASSERT_TRUE(on == 2 || on == 3) << "seed " << seed << ": " << on;
        sawTwo |= on == 2;
        sawThree |= on == 3;
    }
    EXPECT_TRUE(sawThree);
    EXPECT_TRUE(sawTwo);
}

TEST_F(ArrayRandomActive, MissingTargetsAreSkippedAndReInitSetsTheOpposite) {
    QvTool::ArrayRandomActive* switcher = Make(3, 1, true);
    Engine::DestroyImmediate(switcher->targets[1].Get());
    switcher->Lanuch();
    EXPECT_EQ(OnCount(*switcher), 1);
    switcher->ReInit();
    EXPECT_EQ(OnCount(*switcher), 0);
}

TEST_F(ArrayRandomActive, LaunchOnStart) {
    QvTool::ArrayRandomActive* switcher = Make(2, 2, false);
    // Set before the first frame, which then does the launch. A count of 2 covers both targets, so
    // both go off.
    switcher->launchOnStart = true;
    Frames(1);
    EXPECT_EQ(OnCount(*switcher), 0);
}
