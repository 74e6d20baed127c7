/*
 * Drives the position-writing action over a target whose parent is both moved and scaled, so that
 * world and local results differ. Most checks go through Run, which builds a fresh rig and target,
 * lets the caller configure the action, and steps the machine until it should be in Done. The last
 * test uses the action without a rig and hands it to Timing, because there the moment of the write
 * matters and not just the final position.
 */
#include "QvTools/Fsm/Actions/Transform/SetPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Actions::Space;
using Engine::Vector3;

namespace {

class SetPosition : public SceneObjectActionTest {
protected:
    /// "Target" under "Parent", which sits at (10, 0, 0) scaled by 2.
    Engine::Transform* Target() {
        // The parent's offset and scale give the child the world position 10 + 2 * 1 = 12, 2 * 2 =
        // 4, 2 * 3 = 6, that is (12, 4, 6).
        Engine::SceneObject* parent = Make("Parent");
        parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        parent->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        Engine::Transform* target = Make("Target", parent)->transform();
        target->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
        return target;
    }
    /// The target's position after one run of `configure`d SetPosition.
    Engine::Transform* Run(const std::function<void(Actions::SetPosition&)>& configure) {
        Rig rig = MakeRig(true);
        Engine::Transform* target = Target();
        auto& action = rig.run->AddAction<Actions::SetPosition>();
        action.transform = target;
        // The configuration runs before Wake, so the action has all its settings when its state is
        // entered.
        configure(action);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        return target;
    }
};

TEST_F(SetPosition, OverrideAloneKeepsTheOtherComponents) {
    // `vector` is left unset, so x and z come from the current position in the chosen space: (12,
    // 4, 6) becomes (12, 3, 6) in world space, and below (1, 2, 3) becomes (1, 3, 3) in self
    // space.
    Engine::Transform* target = Run([](Actions::SetPosition& a) { a.overrideY = 3.0f; });
    EXPECT_EQ(target->position(), Vector3(12.0f, 3.0f, 6.0f));

    target = Run([](Actions::SetPosition& a) {
        a.overrideY = 3.0f;
        a.space = Space::Self;
    });
    EXPECT_EQ(target->localPosition(), Vector3(1.0f, 3.0f, 3.0f));
}

TEST_F(SetPosition, VectorIsTakenInTheChosenSpace) {
    Engine::Transform* target = Run([](Actions::SetPosition& a) { a.vector = Vector3(4.0f, 5.0f, 6.0f); });
    EXPECT_EQ(target->position(), Vector3(4.0f, 5.0f, 6.0f));

    target = Run([](Actions::SetPosition& a) {
        a.vector = Vector3(4.0f, 5.0f, 6.0f);
        a.overrideZ = 0.0f;
        a.space = Space::Self;
    });
    EXPECT_EQ(target->localPosition(), Vector3(4.0f, 5.0f, 0.0f));
}

// A source transform wins over `vector`; in self space its world position is taken into the parent's space.
TEST_F(SetPosition, SourceTransformIsConvertedIntoTheParentSpace) {
    Engine::Transform* source = Make("Source")->transform();
    source->SetPosition(Vector3(14.0f, 6.0f, 0.0f));
    // Both spaces must land on the same point. In the parent's space it is (14 - 10) / 2 = 2 and 6
    // / 2 = 3. The vector of -1s would show up in the result if it were used.
    for (Space space : {Space::World, Space::Self}) {
        SCOPED_TRACE(static_cast<int>(space));
        Engine::Transform* target = Run([&](Actions::SetPosition& a) {
            a.transformPosition = source;
            a.vector = Vector3(-1.0f, -1.0f, -1.0f);
            a.space = space;
        });
        EXPECT_EQ(target->position(), Vector3(14.0f, 6.0f, 0.0f));
        EXPECT_EQ(target->localPosition(), Vector3(2.0f, 3.0f, 0.0f));
    }
}

TEST_F(SetPosition, RandomOffsetStaysWithinTheRadius) {
    for (bool use2D : {true, false}) {
        SCOPED_TRACE(use2D);
        // Gathers over 20 runs whether z ever left zero. One such run is enough to show a 3D
        // offset, while in 2D a single one fails the check.
        bool offZ = false;
        for (int i = 0; i < 20; ++i) {
            Engine::Transform* target = Run([&](Actions::SetPosition& a) {
                a.vector = Vector3::zero();
                a.useRandomOffset = true;
                a.use2D = use2D;
                a.radius = 0.5f;
            });
            const Vector3 p = target->position();
            EXPECT_LE(p.magnitude(), 0.5f + 1e-5f);
            if (std::abs(p.z) > 1e-6f) offZ = true;
        }
        EXPECT_EQ(offZ, !use2D);
    }
}

TEST_F(SetPosition, WritesOnEnterEachFrameOrAfterTheFrame) {
    struct Case {
        bool everyFrame;
        bool lateUpdate;
        const char* expected;
    };
    for (const Case c : {Case{false, false, "enter!"}, Case{true, false, "update update"}, Case{false, true, "late!"},
                         Case{true, true, "late late"}}) {
        SCOPED_TRACE(c.expected);
        Engine::Transform* target = Make("Target")->transform();
        Actions::SetPosition action;
        action.transform = target;
        // The vector is nonzero so that a write can be told from the reset to zero that Timing is
        // given.
        action.vector = Vector3(1.0f, 1.0f, 1.0f);
        action.everyFrame = c.everyFrame;
        action.lateUpdate = c.lateUpdate;
        EXPECT_EQ(Timing(action, [&] { target->SetPosition(Vector3::zero()); },
                         [&] { return target->position() != Vector3::zero(); }),
                  c.expected);
    }
}

}  // namespace
