/*
 * Exercises the static puzzle input service, which turns a requested layer into a set of enabled
 * action maps. Switching replaces the current layer, while navigating also records it on a stack
 * so that a back step can return to it. The tests mostly compare the names of the enabled maps
 * after each call. Others cover the move value read through the service and the adding and
 * removing of callback receivers on the Cursor map.
 */
#include <string>
#include <vector>

#include "Engine/Scene/FindObjects.h"
#include "PuzzleInputFixture.h"

using Engine::Vector2;
using QvPuzzle::PuzzleInputType;

class PuzzleInput : public PuzzleInputFixture {
protected:
    /// The names of the asset's enabled maps, in asset order.
    static std::vector<std::string> EnabledMaps() {
        std::vector<std::string> names;
        // Controls() is null until the service exists, so a test must call Load, SwitchAction or
        // NavigateAction before it asks for the enabled maps.
        for (const Engine::InputActionMap* map : QvPuzzle::PuzzleInput::Controls()->asset()->actionMaps())
            if (map->enabled()) names.push_back(map->name);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(PuzzleInput, LoadEnablesEveryMapAndTheFirstSwitchAppliesEvenToTheSameLayer) {
    QvPuzzle::PuzzleInput::Load();
    QvPuzzle::PuzzleInput* service = QvPuzzle::PuzzleInput::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->sceneObject()->name, "QvPuzzle.PuzzleInput");
    EXPECT_EQ(service->inputActions.size(), 7u);
    EXPECT_EQ(EnabledMaps(),
              (Names{"ItemCtrl", "Cursor", "Camera", "GamePlayButton", "Puzzle", "Illustration", "Pause"}));
    // Loading reports the Puzzle layer although all seven maps are enabled. The current type alone
    // therefore does not tell which maps are on until a first switch has been made.
    EXPECT_EQ(service->curInputType, PuzzleInputType::Puzzle);

    QvPuzzle::PuzzleInput::SwitchAction(PuzzleInputType::Puzzle);
    EXPECT_EQ(EnabledMaps(), (Names{"Puzzle"}));
}

// Later switches compare with the layer last asked for, not with the maps' states.
TEST_F(PuzzleInput, ASwitchToTheCurrentLayerChangesNothing) {
    QvPuzzle::PuzzleInput::SwitchAction(PuzzleInputType::Puzzle_Cursor);
    EXPECT_EQ(EnabledMaps(), (Names{"Cursor", "Puzzle"}));
    QvPuzzle::PuzzleInput::SwitchAction(PuzzleInputType::Puzzle);
    EXPECT_EQ(EnabledMaps(), (Names{"Puzzle"}));

    // Cursor is enabled directly, past the service. The next request names the layer that is
    // already current, so it is skipped and Cursor stays enabled beside Puzzle.
    QvPuzzle::PuzzleInput::ActCursor().Enable();
    QvPuzzle::PuzzleInput::SwitchAction(PuzzleInputType::Puzzle);
    EXPECT_EQ(EnabledMaps(), (Names{"Cursor", "Puzzle"}));
}

TEST_F(PuzzleInput, AValueOutsideTheLayersDisablesEveryMap) {
    // The value 7 matches no layer. The switch still takes effect and leaves an empty set of maps
    // instead of keeping the previous one.
    QvPuzzle::PuzzleInput::SwitchAction(static_cast<PuzzleInputType>(7));
    EXPECT_EQ(EnabledMaps(), Names{});
}

TEST_F(PuzzleInput, BackNavigationReturnsToThePreviousLayerAndKeepsTheLastOne) {
    QvPuzzle::PuzzleInput::NavigateAction(PuzzleInputType::Puzzle_Cursor);
    QvPuzzle::PuzzleInput::NavigateAction(PuzzleInputType::Puzzle);
    QvPuzzle::PuzzleInput::BackNavigateAction();
    EXPECT_EQ(QvPuzzle::PuzzleInput::instance()->curInputType, PuzzleInputType::Puzzle_Cursor);
    EXPECT_EQ(EnabledMaps(), (Names{"Cursor", "Puzzle"}));

    // The second back step empties the stack but has no earlier layer to return to, so
    // Puzzle_Cursor and its two maps stay in force.
    QvPuzzle::PuzzleInput::BackNavigateAction();
    EXPECT_TRUE(QvPuzzle::PuzzleInput::navTypes.empty());
    EXPECT_EQ(QvPuzzle::PuzzleInput::instance()->curInputType, PuzzleInputType::Puzzle_Cursor);
    EXPECT_EQ(EnabledMaps(), (Names{"Cursor", "Puzzle"}));
}

TEST_F(PuzzleInput, GetMoveValueBeforeTheServiceIsZeroAndMakesNothing) {
    EXPECT_EQ(QvPuzzle::PuzzleInput::GetMoveValue(), Vector2::zero());
    EXPECT_EQ(QvPuzzle::PuzzleInput::Controls(), nullptr);
    // The search proves that neither read above created the service as a side effect.
    EXPECT_EQ(Engine::FindObjectOfType<QvPuzzle::PuzzleInput>(), nullptr);
}

// The Cursor map's Move takes the left stick through the stick dead zone (0.125 to 0.925).
TEST_F(PuzzleInput, GetMoveValueReadsTheLeftStickThroughTheDeadZone) {
    Engine::Gamepad& pad = AddGamepad();
    QvPuzzle::PuzzleInput::SwitchAction(PuzzleInputType::Puzzle_Cursor);
    Frames(1);
    // Values between the limits are rescaled: 0.5 becomes (0.5 - 0.125) / (0.925 - 0.125) =
    // 0.46875. A push of 0.1 lies under the lower limit and gives 0, and -0.95 lies beyond the
    // upper one and gives a full -1.
    const std::pair<Vector2, Vector2> cases[] = {
        {{0.1f, 0.0f}, {0.0f, 0.0f}},
        {{0.5f, 0.0f}, {0.46875f, 0.0f}},
        {{0.0f, -0.95f}, {0.0f, -1.0f}},
    };
    for (const auto& [stick, expected] : cases) {
        SCOPED_TRACE(testing::Message() << stick.x << ", " << stick.y);
        pad.QueueValue("leftStick", stick);
        Frames(1);
        const Vector2 value = QvPuzzle::PuzzleInput::GetMoveValue();
        EXPECT_NEAR(value.x, expected.x, 1e-4f);
        EXPECT_NEAR(value.y, expected.y, 1e-4f);
    }
}

namespace {

// Counts calls without looking at their phase, so started and performed each add one. Receivers
// are registered by address and must stay alive until they are removed.
struct CountingReceiver : QvPuzzle::PuzzleInputMap::ICursorActions {
    int move = 0;
    int cannel = 0;
    void OnMove(const Engine::InputAction::CallbackContext&) override { ++move; }
    void OnCannel(const Engine::InputAction::CallbackContext&) override { ++cannel; }
};

}  // namespace

TEST_F(PuzzleInput, CallbacksAreAddedOnceAndSetCallbacksWithNoneRemovesThemAll) {
    QvPuzzle::PuzzleInput::SwitchAction(PuzzleInputType::Puzzle_Cursor);
    CountingReceiver first, second;
    const auto cursor = QvPuzzle::PuzzleInput::ActCursor();
    cursor.AddCallbacks(&first);
    // The repeated registration must have no effect. If it counted twice, the first receiver would
    // end with double the calls of the second, and the equality after the click would fail.
    cursor.AddCallbacks(&first);
    cursor.AddCallbacks(&second);
    Frames(1);

    // Press(behavior=2): started and performed on the press, performed again on the release.
    Engine::Input::QueueMouseButton(1, true);
    Frames(1);
    Engine::Input::QueueMouseButton(1, false);
    Frames(1);
    const int perClick = first.cannel;
    // Only a lower bound is fixed here, as the three calls named above are the least a click
    // brings. The exact number is kept as the reference for the checks after removal.
    EXPECT_GE(perClick, 3);
    EXPECT_EQ(second.cannel, perClick);

    // Passing null removes both receivers, not just the one added last. The same click is then
    // repeated, and neither count may move.
    cursor.SetCallbacks(nullptr);
    Engine::Input::QueueMouseButton(1, true);
    Frames(1);
    Engine::Input::QueueMouseButton(1, false);
    Frames(1);
    EXPECT_EQ(first.cannel, perClick);
    EXPECT_EQ(second.cannel, perClick);
}
