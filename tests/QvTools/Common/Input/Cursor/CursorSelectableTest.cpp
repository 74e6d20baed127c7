/*
 * Checks how stick pushes move the cursor between selectable targets in gamepad mode. Targets are
 * placed in screen pixels in group 1, the group is enabled or a target is set directly, and a push
 * then starts a timed glide whose end is read from CurSelectable and the cursor position. Frames
 * must run after each start, because the position is compared only once the glide is over.
 */
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "QvTools/Common/Input/Cursor/CursorTest.h"

using Engine::Vector2;
using QvTool::CursorSelectable;

class CursorSelectableTest : public CursorTest {
protected:
    // The mode flags are set after the base set-up, which resets CursorSelectable and the input
    // world.
    void SetUp() override {
        CursorTest::SetUp();
        CursorSelectable::IsScreenMode = true;
        GamepadMode();
    }

    // The group is set before activation, so it is in place when the component is enabled. The two
    // limits describe the reach of pushes that start from this target, not how it can be reached.
    CursorSelectable* Selectable(const std::string& name, Vector2 at, float maxDistance = 200.0f, float maxAngel = 30.0f) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* selectable = object->AddComponent<CursorSelectable>();
        selectable->group = 1;
        object->SetActive(true);
        selectable->maxDistance = maxDistance;
        selectable->maxAngel = maxAngel;
        made.push_back(object);
        return selectable;
    }
    // The stick goes back to the centre before the wait, so one call stands for one short push.
    void Push(Vector2 value) {
        Stick(value);
        Frames(1);
        Stick({0.0f, 0.0f});
        Frames(12);  // past the 0.15 s glide
    }
    // Destroys at once, so targets of one case cannot be chosen in the next, and empties the list
    // because its pointers are then dead.
    void DestroyMade() {
        for (Engine::SceneObject* object : made) Engine::DestroyImmediate(object);
        made.clear();
    }

    std::vector<Engine::SceneObject*> made;
};

TEST_F(CursorSelectableTest, APushGoesToTheNearestTargetWithinTheCurrentTargetsReach) {
    const Vector2 start{100.0f, 100.0f};
    // Offsets are taken from the start at (100, 100). At40 lies at (38.3, 32.1), about 50 px away
    // but 40 degrees off; At20 at (141, 51.3) is about 150 px away and 20 degrees off, so only it
    // fits the 30. The angle limit is exclusive (90 against 90 fails) and the distance limit
    // inclusive (200 passes, 200.5 fails).
    const struct Case {
        const char* what;
        Vector2 push;
        float maxAngel;
        std::vector<std::pair<const char*, Vector2>> targets;
        const char* chosen;  // nullptr: the cursor stays on the start target
    } cases[] = {
        {"only the one within the angle, though farther", {1, 0}, 30, {{"At40", {138.3f, 132.1f}}, {"At20", {241.0f, 151.3f}}}, "At20"},
        {"the nearer of two in line", {1, 0}, 30, {{"Far", {250, 100}}, {"Near", {150, 100}}}, "Near"},
        {"exactly the angle fails", {1, 0}, 90, {{"Up", {100, 150}}}, nullptr},
        {"exactly the distance passes", {1, 0}, 30, {{"Edge", {300, 100}}}, "Edge"},
        {"beyond the distance fails", {1, 0}, 30, {{"Beyond", {300.5f, 100}}}, nullptr},
        {"a push of 0.29 is too short", {0.29f, 0}, 30, {{"Right", {150, 100}}}, nullptr},
        {"a push of 0.3 is enough", {0.3f, 0}, 30, {{"Right", {150, 100}}}, "Right"},
        {"downwards", {0, -1}, 30, {{"Right", {150, 100}}, {"Down", {110, 20}}}, "Down"},
    };
    for (const Case& c : cases) {
        // Only the start target gets the case's angle; the others keep the defaults, which play no
        // part in a push from the start.
        CursorSelectable* from = Selectable("Start", start, 200.0f, c.maxAngel);
        // The cursor is put on the start target so that enabling the group selects that one.
        ctrl->SetCursorPos(start);
        for (const auto& [name, at] : c.targets) Selectable(name, at);
        CursorSelectable::Enable(1);
        Frames(12);
        ASSERT_EQ(CursorSelectable::CurSelectable.Get(), from) << c.what;
        Push(c.push);
        const std::string chosen = CursorSelectable::CurSelectable->sceneObject()->name;
        EXPECT_EQ(chosen, c.chosen ? c.chosen : "Start") << c.what;
        const Engine::Vector3 at = CursorSelectable::CurSelectable->transform()->position();
        EXPECT_EQ(ctrl->GetCursorPos(), Vector2(at.x, at.y)) << c.what;
        // The current target is let go before its object is destroyed, so the next case selects
        // afresh through Enable.
        CursorSelectable::DisableCurrent();
        DestroyMade();
    }
}

TEST_F(CursorSelectableTest, ALostTargetNeitherStrandsTheCursorNorBlocksLaterPushes) {
    ctrl->SetCursorPos({100.0f, 100.0f});
    CursorSelectable* start = Selectable("Start", {100, 100});
    CursorSelectable* right = Selectable("Right", {200, 100});
    CursorSelectable::Enable(1);
    Frames(12);

    // The whole group goes during a glide: its counter ends with its target, without a last tick.
    Stick({1.0f, 0.0f});
    // One frame is enough to start the glide but not to end it, so both targets vanish while
    // `moved` is still set.
    Frames(1);
    EXPECT_TRUE(CursorSelectable::moved);
    Engine::DestroyImmediate(start->sceneObject());
    Engine::DestroyImmediate(right->sceneObject());
    Stick({0.0f, 0.0f});
    Frames(2);

    CursorSelectable* a = Selectable("A", {100, 300});
    Selectable("B", {100, 400});
    Selectable("C", {250, 300});
    // A duration of zero puts the cursor on A without a glide. From there B is straight up, while
    // C is 90 degrees off the push, outside the 30 allowed.
    CursorSelectable::MoveCursor(a, 0.0f);
    Push({0.0f, 1.0f});
    EXPECT_EQ(CursorSelectable::CurSelectable->sceneObject()->name, "B");
    EXPECT_EQ(ctrl->GetCursorPos(), Vector2(100.0f, 400.0f));

    // Disabling the current target glides to the nearest remaining one.
    CursorSelectable::CurSelectable->SetEnabled(false);
    Frames(12);
    // Seen from B, A is 100 px away and C about 180 px, so A is the nearest.
    EXPECT_EQ(CursorSelectable::CurSelectable->sceneObject()->name, "A");
    EXPECT_EQ(ctrl->GetCursorPos(), Vector2(100.0f, 300.0f));
}
