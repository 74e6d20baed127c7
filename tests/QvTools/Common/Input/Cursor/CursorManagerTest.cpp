/*
 * Tests how the cursor manager picks and shows items, using the manager and one default skin that
 * the fixture has already activated. Each test drives the manager's state, skin, position or
 * platform, then reads the result back from the current item, the static events or the hardware
 * pointer. Further skins are built by a helper that fills them in while they are inactive, since
 * activating a dynamic skin makes it the shown one. Platform override, hardware pointer and
 * position event are global, so whatever a test changes there has to be undone.
 */
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Platform/Application.h"
#include "QvTools/Common/Input/Cursor/CursorGroup_Dynamic.h"
#include "QvTools/Common/Input/Cursor/CursorTest.h"

using Engine::Vector2;
using QvTool::CursorGroup;
using QvTool::CursorItem;
using QvTool::CursorManager;

class CursorManagerTest : public CursorTest {
protected:
    // Clears the global platform and pointer state before the base tears its world down, so an
    // Android override from one test does not reach the next.
    void TearDown() override {
        Engine::Application::platformOverride.reset();
        Engine::Cursor::Reset();
        CursorTest::TearDown();
    }

    /// A skin with default and pressed items and, with `pickUp`, a "PickUp" row; `T` its kind.
    template <class T = CursorGroup>
    T* Skin(const std::string& name, bool pickUp, bool active = true) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // Kept inactive until its items and rows are in place, because activation is when a skin
        // starts to act on them.
        object->SetActive(false);
        T* group = object->AddComponent<T>();
        group->cursorDefault = Item(object, "Default");
        group->cursorPressed = Item(object, "Pressed");
        if (pickUp) {
            // The row list is made only for this case; without `pickUp` the helper leaves the
            // table as it was constructed, so the skin has no item for that state.
            group->tabelCursorData.Rows = std::make_shared<CursorGroup::TableCursorData::RowList>();
            group->tabelCursorData.Rows->push_back({"PickUp", Item(object, "PickUp")});
        }
        if (active) object->SetActive(true);
        return group;
    }
    static CursorItem* Item(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(parent->transform());
        return object->AddComponent<CursorItem>();
    }
};

TEST_F(CursorManagerTest, AStateNoSkinHoldsKeepsTheItemAndARepeatIsIgnoredAfterASkinChange) {
    CursorGroup* plain = Skin("Plain", false);
    CursorGroup* carry = Skin("Carry", true);
    manager->SetCurrentCursor(plain);
    // The plain skin has no such row, so its default item stays, yet the manager remembers
    // "PickUp" as its state.
    manager->SetState("PickUp");
    EXPECT_EQ(plain->CurrentItem(), plain->cursorDefault.Get());
    manager->SetCurrentCursor(carry);
    // This repeats the remembered state and is dropped before the new skin is asked, so its
    // default stays although it has a matching row.
    manager->SetState("PickUp");
    EXPECT_EQ(carry->CurrentItem(), carry->cursorDefault.Get());
    // Going through another state makes the next "PickUp" a real change, which now finds the row
    // and hides the pressed item.
    manager->SetState("Pressed");
    manager->SetState("PickUp");
    EXPECT_EQ(carry->CurrentItem()->sceneObject()->name, "PickUp");
    EXPECT_TRUE(carry->CurrentItem()->sceneObject()->activeSelf());
    EXPECT_FALSE(carry->cursorPressed->sceneObject()->activeSelf());
}

TEST_F(CursorManagerTest, ShowingTheShownItemAgainEntersItAgainWithoutAnExit) {
    std::string seen;
    CursorItem* item = skin->cursorDefault.Get();
    // The item was already shown during set-up, before these listeners existed, so that first
    // enter is not in the string.
    item->eventOnEnter.AddListener([&] { seen += "enter "; });
    item->eventOnExit.AddListener([&] { seen += "exit "; });
    skin->SetCurrentItem(item);
    // Null ends at the default item, which is the one already shown, hence the second enter and no
    // exit.
    skin->SetCurrentItem(nullptr);
    EXPECT_EQ(seen, "enter enter ");
}

TEST_F(CursorManagerTest, TheMousePlacesTheCursorOnlyInItsOwnModeAndCodeOnlyInSimulation) {
    int moves = 0;
    const Engine::EventToken token = CursorManager::eventOnChangePos.Add([&](Vector2) { ++moves; });
    ASSERT_TRUE(manager->IsRealMouse());
    // While the real mouse is in charge, a position given by code is ignored and raises no event.
    manager->SetCursorPos({30.0f, 40.0f, 0.0f});
    EXPECT_EQ(moves, 0);
    Engine::Input::QueueMouseMove({30.0f, 40.0f});
    Frames(1);
    Frames(2);  // a mouse that stays put raises nothing more
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(manager->GetCursorPos(), Vector2(30.0f, 40.0f));

    manager->SetDisplayMode(QvTool::CursorDisplayMode::Simulation);
    // Simulation alone is not enough: a disabled manager ignores the call, and the very same
    // position counts once it is enabled again.
    manager->SetEnabled(false);
    manager->SetCursorPos({50.0f, 60.0f, 0.0f});
    EXPECT_EQ(moves, 1);
    manager->SetEnabled(true);
    manager->SetCursorPos({50.0f, 60.0f, 0.0f});
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(manager->GetCursorPos(), Vector2(50.0f, 60.0f));
    // The event is static and the listener refers to a local counter, so it has to be removed
    // before the test returns.
    CursorManager::eventOnChangePos.Remove(token);
}

TEST_F(CursorManagerTest, NoSkinShowsTheHardwarePointerAndDynamicSkinsPopBackInOrder) {
    EXPECT_FALSE(Engine::Cursor::visible);
    // The fixture's skin hides the hardware pointer; with no skin it comes back, without a custom
    // texture.
    manager->SetCurrentCursor(nullptr);
    EXPECT_TRUE(Engine::Cursor::visible);
    EXPECT_EQ(Engine::Cursor::texture(), nullptr);

    manager->SetCurrentCursor(skin);
    auto* first = Skin<QvTool::CursorGroup_Dynamic>("First", false);
    EXPECT_EQ(manager->curShowCG(), first);
    auto* second = Skin<QvTool::CursorGroup_Dynamic>("Second", false);
    EXPECT_EQ(manager->curShowCG(), second);
    // With the order default skin, First, Second, switching Second off uncovers First, and
    // switching First off uncovers the default skin.
    second->sceneObject()->SetActive(false);
    EXPECT_EQ(manager->curShowCG(), first);
    first->sceneObject()->SetActive(false);
    EXPECT_EQ(manager->curShowCG(), skin);
}

TEST_F(CursorManagerTest, OnAndroidTheManagerSwitchesItselfOffAndDynamicSkinsHideWithAWarning) {
    // The fixture's manager was made for the desktop, so it is removed first and a new one starts
    // up under the Android override.
    Engine::DestroyImmediate(manager->sceneObject());
    Engine::Application::platformOverride = Engine::RuntimePlatform::Android;
    Engine::SceneObject* object = Engine::SceneObject::Create("Cursor");
    auto* phone = object->AddComponent<CursorManager>();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->name, "Cursor(Disable)");
    EXPECT_FALSE(CursorManager::IsEnable());
    // Even a manager that switched itself off is recorded as the last instance, so LastInstance
    // does not tell whether the cursor is usable; IsEnable does.
    EXPECT_EQ(CursorManager::LastInstance.Get(), phone);

    // The capture has to begin before the skin is built, since the warning comes while the helper
    // activates it.
    Engine::Debug::ScopedCapture log;
    auto* dynamic = Skin<QvTool::CursorGroup_Dynamic>("Dynamic", false);
    EXPECT_FALSE(dynamic->sceneObject()->activeSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Cursor Manager 并未启用"));
}
