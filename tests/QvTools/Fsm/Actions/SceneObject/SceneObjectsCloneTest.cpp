/*
 * Checks a timed series of clones: how many are made, when, where, and how the series ends or
 * restarts. The fixture builds a template, a parent and a list variable and binds them to one
 * action; a test then adjusts that action before it wakes the machine, because the first clone is
 * made on enter. Results are read from the bound list, the parent's child count and the active
 * state. Positions are compared relative to the parent, so its place at x = 10 drops out of the
 * expected numbers.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectsClone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;
using Area = Actions::SceneObjectsClone::RandomArea;
using Engine::Vector3;

namespace {

class SceneObjectsClone : public SceneObjectActionTest {
protected:
    /// A series of `count` clones of "Template" under "Parent" at (10, 0, 0), with fixed gaps of `gap`
    /// seconds, `finishEvent` "A" and `storeArray` bound to the variable "clones".
    Actions::SceneObjectsClone& Series(const Rig& rig, int count, float gap) {
        // The template, parent and list are kept in fixture members and replaced by each call, so
        // a test that loops must finish with one series before it starts the next.
        tmpl = Make("Template");
        parent = Make("Parent");
        parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        clones = &AddVariable<QvTool::Fsm::_FsmVarListSceneObject>(rig, "clones");
        auto& action = rig.run->AddAction<Actions::SceneObjectsClone>();
        action.template_ = tmpl;
        action.parent = parent;
        action.count = count;
        // Equal limits leave nothing to draw, which makes the gap exact. A test that wants a
        // random gap raises maxTimeDis afterwards.
        action.minTimeDis = gap;
        action.maxTimeDis = gap;
        action.finishEvent = Event("A");
        action.storeArray.SetFsmVariable(clones);
        return action;
    }
    /// The clone positions relative to the parent, in the order they were made.
    std::vector<Vector3> Offsets() const {
        std::vector<Vector3> offsets;
        // Dereferences each entry, so it may be called only while the clones and the parent are
        // alive.
        for (const auto& clone : clones->value) offsets.push_back(clone->transform()->position() - parent->transform()->position());
        return offsets;
    }

    Engine::SceneObject* tmpl = nullptr;
    Engine::SceneObject* parent = nullptr;
    QvTool::Fsm::_FsmVarListSceneObject* clones = nullptr;
};

TEST_F(SceneObjectsClone, MakesOneCloneOnEnterThenOneAfterEachRandomGap) {
    Rig rig = MakeRig();
    auto& action = Series(rig, 3, 0.1f);
    action.maxTimeDis = 0.15f;
    Wake(rig);
    std::vector<double> madeAt;
    // Three clones need two gaps of at most 0.15 s, about 0.3 s in all, so 60 frames (1 s) are
    // ample and still end the loop if the series stalls.
    for (int frame = 0; frame < 60 && madeAt.size() < 3; ++frame) {
        Frames(1);
        while (madeAt.size() < clones->value.size()) madeAt.push_back(Engine::Time::time);
    }
    ASSERT_EQ(madeAt.size(), 3u);
    EXPECT_EQ(action.list.size(), 3u);
    // Measured in whole frames: each gap is its drawn time to within one frame.
    const double frame = 1.0 / 60.0 + 1e-6;
    for (std::size_t i = 1; i < madeAt.size(); ++i) {
        const double gap = madeAt[i] - madeAt[i - 1];
        EXPECT_GE(gap, 0.1 - frame) << i;
        EXPECT_LE(gap, 0.15 + frame) << i;
    }
    for (const auto& clone : clones->value) {
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->transform()->parent(), parent->transform());
    }
    EXPECT_TRUE(action.finished);
    // The event sent at the end of the series gets two more frames to change the state.
    Frames(2);
    EXPECT_EQ(rig.Active(), "A");
}

// The mended fault: nothing is planned, so the series must end at once rather than index an empty plan.
TEST_F(SceneObjectsClone, CountZeroOrLessFinishesOnEnterWithoutCloning) {
    for (int count : {0, -2}) {
        SCOPED_TRACE(count);
        Rig rig = MakeRig();
        auto& action = Series(rig, count, 0.0f);
        Wake(rig);
        Frames(3);
        EXPECT_TRUE(action.finished);
        EXPECT_TRUE(clones->value.empty());
        // Clones could hang under either object, so both child counts are added and must give
        // zero.
        EXPECT_EQ(tmpl->transform()->childCount() + parent->transform()->childCount(), 0);
        EXPECT_EQ(rig.Active(), "A");
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(SceneObjectsClone, MissingTemplateFinishesThenLogs) {
    Rig rig = MakeRig();
    auto& action = Series(rig, 3, 0.0f);
    // Replaces the template set by Series with an explicit null, while the count of 3 would
    // otherwise ask for clones.
    action.template_ = QvTool::Fsm::FsmSceneObject(nullptr);
    Wake(rig);
    Frames(3);
    EXPECT_TRUE(action.finished);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(rig.Active(), "A");
    // An assertion, because calling back() on an empty list is undefined.
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back(), "Template is Null~!!");
}

TEST_F(SceneObjectsClone, ArrangementPlacesEachCloneInItsGridSlot) {
    Rig rig = MakeRig();
    auto& action = Series(rig, 8, 0.0f);
    action.randomArea = Area::Arrangement;
    action.countPerRow = 5;
    action.centerOffser = Vector3(0.0f, 0.0f, 4.0f);
    Wake(rig);
    // Eight clones without a gap fit into 12 frames even if only one is made per frame.
    Frames(12);
    const std::vector<Vector3> offsets = Offsets();
    ASSERT_EQ(offsets.size(), 8u);
    // A slot is the index modulo countPerRow across and the index divided by it upwards, plus the
    // centre offset. Index 4 gives column 4, row 0; index 7 gives 7 % 5 = 2 and 7 / 5 = 1, hence
    // (2, 1, 4).
    EXPECT_EQ(offsets[0], Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(offsets[4], Vector3(4.0f, 0.0f, 4.0f));
    EXPECT_EQ(offsets[7], Vector3(2.0f, 1.0f, 4.0f));
}

TEST_F(SceneObjectsClone, RandomAreasKeepClonesWithinTheirBounds) {
    struct Case {
        Area area;
        bool jitter;
    };
    for (const Case c : {Case{Area::None, false}, Case{Area::Circle, false}, Case{Area::Rectangle, false},
                         Case{Area::Arrangement, true}}) {
        SCOPED_TRACE(static_cast<int>(c.area));
        Rig rig = MakeRig();
        auto& action = Series(rig, 40, 0.0f);
        action.randomArea = c.area;
        action.radius = 1.5f;
        // The checks below allow x up to 2 and y up to 1 on both sides of the centre, so size acts
        // as a half extent and a negative width must not widen or break the range.
        action.size = Engine::Vector2(-2.0f, 1.0f);
        // One clone per row with zero spacing puts all grid slots on the same point, so what is
        // left of the offset in the Arrangement case is the jitter alone, at most 0.1 each way at
        // 100 percent.
        action.countPerRow = 1;
        action.spacing = Engine::Vector2(0.0f, 0.0f);
        action.xRandom = action.yRandom = c.jitter;
        action.xPercent = action.yPercent = 100.0f;
        Wake(rig);
        Frames(45);
        const std::vector<Vector3> offsets = Offsets();
        ASSERT_EQ(offsets.size(), 40u);
        bool spread = false;
        for (const Vector3& o : offsets) {
            EXPECT_NEAR(o.z, 0.0f, 1e-5f);
            // One x that differs from the first is enough to show that positions are drawn and not
            // constant. Only Area::None must keep them all equal.
            if (o.x != offsets[0].x) spread = true;
            switch (c.area) {
                case Area::None: EXPECT_EQ(o, Vector3::zero()); break;
                case Area::Circle: EXPECT_LE(std::hypot(o.x, o.y), 1.5f + 1e-5f); break;
                case Area::Rectangle:
                    EXPECT_LE(std::abs(o.x), 2.0f + 1e-5f);
                    EXPECT_LE(std::abs(o.y), 1.0f + 1e-5f);
                    break;
                case Area::Arrangement:
                    EXPECT_LE(std::abs(o.x), 0.1f + 1e-5f);
                    EXPECT_LE(std::abs(o.y), 0.1f + 1e-5f);
                    break;
            }
        }
        EXPECT_EQ(spread, c.area != Area::None);
        Engine::DestroyImmediate(rig.host->sceneObject());
        // The clones are children of the parent and go with it, so the next case starts without
        // them.
        Engine::DestroyImmediate(parent);
    }
}

// Leaving mid-series stops it; entering again starts a new list and a full gap.
TEST_F(SceneObjectsClone, ReenteringStartsANewSeries) {
    Rig rig = MakeRig();
    auto& action = Series(rig, 3, 0.5f);
    Wake(rig);
    // The first frame enters the state and makes the first clone; the next 24 frames use up 0.4 s
    // of the 0.5 s gap.
    Frames(1 + 24);  // 0.4 s of the first gap
    ASSERT_EQ(clones->value.size(), 1u);
    // A copy of the reference, since the list entry is replaced when the state is entered again.
    const auto firstClone = clones->value[0];
    rig.host->SetState("B");
    Frames(3);
    ASSERT_EQ(rig.Active(), "B");
    EXPECT_EQ(parent->transform()->childCount(), 1);
    rig.host->SetState("Run");
    Frames(3);
    ASSERT_EQ(rig.Active(), "Run");
    ASSERT_EQ(clones->value.size(), 1u);
    EXPECT_NE(clones->value[0].Get(), firstClone.Get());
    // With the 3 frames above this is at most 27 frames, or 0.45 s, still short of the new gap.
    // Had the earlier 0.4 s counted, a second clone would be here already.
    Frames(24);
    EXPECT_EQ(clones->value.size(), 1u) << "the gap of the earlier run carried over";
    // Now about 0.65 s into the new run: past the first gap of 0.5 s, but before a third clone is
    // due at 1 s.
    Frames(12);
    EXPECT_EQ(clones->value.size(), 2u);
    EXPECT_TRUE(firstClone) << "leaving keeps the clones made";
    // One clone from the run that was left plus two from the new one.
    EXPECT_EQ(parent->transform()->childCount(), 3);
    EXPECT_FALSE(action.finished);
}

}  // namespace
