/*
 * Parses action assets from JSON text and checks the resulting object: its maps, actions, bindings
 * and control schemes, the lookups over them, enabling, and the errors logged for faulty input.
 * The first three tests share one sample text but parse it anew, so enabling actions in one leaves
 * the others alone. The last two feed small faulty texts and read the captured log, since a fault
 * is reported there while the caller still receives an asset.
 */
#include "Engine/Input/InputActionAsset.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Input/InputActionTestFixture.h"

namespace {

using namespace Engine;

// Hides the engine class of this name, so the tests spell out Engine::InputActionAsset. The
// inherited fixture supplies `asset`, a separate asset from those parsed here.
class InputActionAsset : public InputActionTestFixture {};

// Tests depend on the order and the gaps in this text. Cursor's bindings sit at indexes 0 to 3,
// which the binding search returns; Move leaves out initialStateCheck to show its default, and ids
// differ from names so that lookups by id can be told apart.
constexpr const char* kAsset = R"json({
  "name": "Sample",
  "maps": [
    {"name": "Cursor", "id": "m1",
     "actions": [
       {"name": "Move", "id": "a1", "type": "Value", "expectedControlType": "Vector2"},
       {"name": "Cannel", "id": "a2", "type": "Button", "interactions": "Press(behavior=2)", "initialStateCheck": false}],
     "bindings": [
       {"name": "", "id": "b1", "path": "<Gamepad>/leftStick", "processors": "StickDeadzone", "action": "Move"},
       {"name": "KeyBoard", "id": "b2", "path": "2DVector", "action": "Move", "isComposite": true},
       {"name": "up", "id": "b3", "path": "<Keyboard>/upArrow", "action": "Move", "isPartOfComposite": true},
       {"name": "", "id": "b4", "path": "<Mouse>/rightButton", "groups": "Keyboard&Mouse", "action": "Cannel"}]},
    {"name": "Puzzle", "id": "m2",
     "actions": [{"name": "Esc", "id": "a3", "type": "Button"}],
     "bindings": [{"path": "<Keyboard>/escape", "action": "Esc"}]}
  ],
  "controlSchemes": [
    {"name": "AllControl", "bindingGroup": "AllControl",
     "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false},
                 {"devicePath": "<Keyboard>", "isOptional": true, "isOR": false}]}]
})json";

TEST_F(InputActionAsset, ReadsMapsActionsBindingsAndSchemes) {
    Debug::ScopedCapture log;
    auto read = Engine::InputActionAsset::FromJson(kAsset);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(read->name, "Sample");
    ASSERT_EQ(read->actionMaps().size(), 2u);
    Engine::InputAction* move = read->FindAction("Cursor/Move");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->type, InputActionType::Value);
    EXPECT_TRUE(move->initialStateCheck);
    // The plain stick binding, the composite and its "up" part each count as a binding of Move,
    // which gives 3.
    EXPECT_EQ(move->bindings().size(), 3u);
    EXPECT_FALSE(read->FindAction("Cannel")->initialStateCheck);
    EXPECT_EQ(read->FindAction("Cannel")->interactions, "Press(behavior=2)");
    ASSERT_EQ(read->controlSchemes().size(), 1u);
    EXPECT_EQ(read->controlSchemes()[0].devices[1].devicePath, "<Keyboard>");
    EXPECT_TRUE(read->controlSchemes()[0].devices[1].isOptional);
    // Scheme names match without regard to case, and an unknown name gives -1.
    EXPECT_EQ(read->FindControlSchemeIndex("allcontrol"), 0);
    EXPECT_EQ(read->FindControlSchemeIndex("Touch"), -1);
}

TEST_F(InputActionAsset, FindsActionsByPathNameOrIdAndThrowsOnlyWhenAsked) {
    auto read = Engine::InputActionAsset::FromJson(kAsset);
    Engine::InputAction* esc = read->FindAction("Puzzle/Esc");
    ASSERT_NE(esc, nullptr);
    EXPECT_EQ(read->FindAction("esc"), esc);
    // "a3" is the action's id and "M2" the id of its map in another case; both resolve like names
    // do.
    EXPECT_EQ(read->FindAction("a3"), esc);
    EXPECT_EQ(read->FindActionMap("M2"), esc->actionMap());
    EXPECT_EQ(esc->ToString(), "Puzzle/Esc");
    // A map prefix restricts the search: Esc exists, but in Puzzle, so asking Cursor for it finds
    // nothing.
    EXPECT_EQ(read->FindAction("Cursor/Esc"), nullptr);
    EXPECT_THROW(read->FindAction("Nothing", true), ArgumentException);
    EXPECT_THROW(read->FindActionMap("Nothing", true), ArgumentException);
    EXPECT_TRUE(read->Contains(esc));
    // Membership goes by the asset that holds the action, so the fixture's own asset does not
    // contain it.
    EXPECT_FALSE(asset->Contains(esc));

    Engine::InputAction* found = nullptr;
    // Only the path is set on the mask, so the path alone decides the match, again ignoring case.
    // The index counts through the map's bindings and not the action's: the right button is
    // Cannel's sole binding, yet the result is 3.
    InputBinding mask;
    mask.path = "<mouse>/RIGHTBUTTON";
    EXPECT_EQ(read->FindBinding(mask, found), 3);
    EXPECT_EQ(found, read->FindAction("Cannel"));
    mask.path = "<Keyboard>/upArrow";
    EXPECT_EQ(read->FindBinding(mask, found), 2);
    EXPECT_EQ(found, read->FindAction("Move"));
    mask.path = "<Keyboard>/z";
    EXPECT_EQ(read->FindBinding(mask, found), -1);
    // A miss also clears the out parameter, which still held Move from the search before.
    EXPECT_EQ(found, nullptr);
}

TEST_F(InputActionAsset, EnablesAndDisablesWholeOrByMap) {
    auto read = Engine::InputActionAsset::FromJson(kAsset);
    EXPECT_FALSE(read->enabled());
    read->Enable();
    for (Engine::InputAction* action : read->actions()) EXPECT_TRUE(action->enabled()) << action->ToString();
    read->FindActionMap("Cursor")->Disable();
    EXPECT_FALSE(read->FindActionMap("Cursor")->enabled());
    EXPECT_TRUE(read->FindActionMap("Puzzle")->enabled());
    EXPECT_EQ(read->FindAction("Move")->phase(), InputActionPhase::Disabled);
    // One enabled map is enough for the asset to count as enabled; here Puzzle is still on after
    // Cursor went off.
    EXPECT_TRUE(read->enabled());
    read->Disable();
    EXPECT_FALSE(read->enabled());
}

TEST_F(InputActionAsset, FaultsGiveOneErrorLineNamingTheAssetAndPathAndTheRestLoads) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each row holds one fault and the message it must log. Positions in the messages count from
    // zero, so the second binding is bindings[1]. In the last row the text breaks off and does not
    // parse, so the message says <unnamed> although a name was written before the break.
    const Case cases[] = {
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Button", "colour": 1}]}]})",
         "InputActionAsset \"A\": maps[0].actions[0]: unknown field \"colour\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Toggle"}]}]})",
         "InputActionAsset \"A\": maps[0].actions[0].type: unknown action type \"Toggle\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X"}], "bindings": [{"path": "<Keyboard>/a", "action": "Y"}]}]})",
         "InputActionAsset \"A\": maps[0].bindings[0].action: unknown action \"Y\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "interactions": "Hold"}]}]})",
         "InputActionAsset \"A\": maps[0].actions[0].interactions: unknown interaction \"Hold\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X"}], "bindings": [
            {"path": "2DVector", "action": "X", "isComposite": true},
            {"name": "forward", "path": "<Keyboard>/w", "action": "X", "isPartOfComposite": true}]}]})",
         "InputActionAsset \"A\": maps[0].bindings[1].name: unknown composite part \"forward\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X"}], "bindings": [
            {"path": "<Keyboard>/w", "processors": "Smooth", "action": "X"}]}]})",
         "InputActionAsset \"A\": maps[0].bindings[0].processors: unknown processor \"Smooth\""},
        {R"({"name": "A", "mapz": []})", "InputActionAsset \"A\": unknown field \"mapz\""},
        {R"({"name": "A", "maps": [)", "InputActionAsset \"<unnamed>\": not valid JSON"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so the count of one error covers that row's parse alone.
        Debug::ScopedCapture log;
        auto read = Engine::InputActionAsset::FromJson(c.json);
        // Even text that is not JSON yields an asset object, never null.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1u) << c.json;
        EXPECT_TRUE(log.Contains(LogType::Error, c.expected)) << c.expected;
    }

    // The action with the faulty field or type is still there.
    auto kept = Engine::InputActionAsset::FromJson(cases[1].json);
    ASSERT_NE(kept->FindAction("M/X"), nullptr);
    // The unknown type "Toggle" was reported and the action fell back to Value.
    EXPECT_EQ(kept->FindAction("M/X")->type, InputActionType::Value);
}

TEST_F(InputActionAsset, SourceNamesAnAssetWithoutAName) {
    Debug::ScopedCapture log;
    // This is well-formed JSON of the wrong kind, an array, so it has no name to offer; the second
    // argument serves as the asset's name and appears in the error.
    auto read = Engine::InputActionAsset::FromJson("[1]", "Resources/Input");
    EXPECT_EQ(read->name, "Resources/Input");
    EXPECT_TRUE(log.Contains(LogType::Error, "InputActionAsset \"Resources/Input\": expected an object"));
}

}  // namespace
