#pragma once
// A concrete puzzle panel and item view over the grid test types, and the fixture of the panel
// tests.
//
//   TestItem    a PuzzleItemBase<TestCell> counting its refreshes
//   TestPanel   PuzzlePanel_Ext<TestPanel, TestHexLevel, TestCell, TestItem> recording the hooks it
//               sees in `calls` ("Restart", "Skip", "Navigate", ...), the input modes in `modes`
//               and the level loads
//
// PuzzlePanelTest starts from the puzzle input fixture (fresh world and input), registers the
// types, resets the panel family's statics, the help popup's and the finish effect's, the popup
// manager's outside close mode and the state machines' registries, and captures the info and error lines of the test.

#include <memory>
#include <string>
#include <vector>

#include "Engine/LogLines.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "GridTestTypes.h"
#include "Input/PuzzleInputFixture.h"
#include "QvSystem/Puzzle/Finished/FinishPuzzle.h"
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"
#include "QvSystem/Puzzle/PuzzleItemBase.h"
#include "QvSystem/Puzzle/PuzzlePanel_Ext.h"
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"
#include "QvTools/Common/Effect/SignalLightCtrl.h"
#include "QvTools/Fsm/Core/FsmTimerUtils.h"
#include "QvTools/Fsm/Core/Global/FsmGlobalEvents.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"
#include "QvTools/Popup/UIPopupWindowCtrl.h"
#include "QvTools/Popup/UIPopupWindowPanel.h"

namespace QvPuzzleTest {

class TestItem : public QvPuzzle::PuzzleItemBase<TestCell> {
    ENGINE_TYPE(TestItem, "QvPuzzleTest.TestItem", QvPuzzle::PuzzleItemBase<TestCell>)
public:
    int refreshes = 0;

protected:
    void OnRefresh() override { ++refreshes; }
};

class TestPanel;
using TestPanelFamily = QvPuzzle::PuzzlePanel_Ext<TestPanel, TestHexLevel, TestCell, TestItem>;

class TestPanel : public TestPanelFamily {
    ENGINE_TYPE(TestPanel, "QvPuzzleTest.TestPanel", TestPanelFamily)
public:
    /// The hooks seen, in order.
    std::vector<std::string> calls;
    /// The input modes handled, in order.
    std::vector<std::string> modes;
    int levelLoads = 0;
    /// The cursor positions heard, in order.
    std::vector<Engine::Vector2> cursorMoves;
    bool continuousNavigate = true;

    void OnRestart() override { calls.push_back("Restart"); }
    void OnSkip() override {
        calls.push_back("Skip");
        TestPanelFamily::OnSkip();
    }
    void OnNextLevel() override {
        calls.push_back("NextLevel");
        TestPanelFamily::OnNextLevel();
    }
    void OnPreLevel() override {
        calls.push_back("PreLevel");
        TestPanelFamily::OnPreLevel();
    }
    bool NavigateIsContinuous() override { return continuousNavigate; }
    void OnNavigate(Engine::Vector2) override { calls.push_back("Navigate"); }
    void OnBackPrevious() override { calls.push_back("BackPrevious"); }
    void OnTab(float) override { calls.push_back("Tab"); }
    void OnHelpOpen() override { calls.push_back("HelpOpen"); }
    void OnHelpPanelCallHide() override { calls.push_back("HelpPanelCallHide"); }
    void OnKeyboardMouse() override { modes.push_back("KeyboardMouse"); }
    void OnGamepad() override { modes.push_back("GamePad"); }
    void OnTouch() override { modes.push_back("Touch"); }
    void OnCursorPosChange(Engine::Vector2 pos) override { cursorMoves.push_back(pos); }
    void LevelPass() override { calls.push_back("LevelPass"); }

    static void Reflect(Engine::Reflector<TestPanel>& r) { ReflectPanel(r); }

protected:
    void OnLoadLevel() override {
        ++levelLoads;
        TestPanelFamily::OnLoadLevel();
    }
    void OnWindwowDoClose() override { calls.push_back("WindowDoClose"); }
};

inline void RegisterPanelTestTypes() {
    RegisterGridTestTypes();
    Engine::TypeRegistry::Register<TestItem>();
    Engine::TypeRegistry::Register<TestPanel>();
}

}  // namespace QvPuzzleTest

class PuzzlePanelTest : public PuzzleInputFixture, protected LogLines {
protected:
    using TestPanel = QvPuzzleTest::TestPanel;
    using TestItem = QvPuzzleTest::TestItem;
    using TestHexLevel = QvPuzzleTest::TestHexLevel;
    using Levels = std::vector<Engine::Ref<TestHexLevel>>;
    using Names = std::vector<std::string>;

    void SetUp() override {
        PuzzleInputFixture::SetUp();
        QvPuzzleTest::RegisterPanelTestTypes();
        ResetStatics();
        Listen();
    }
    void TearDown() override {
        StopListening();
        PuzzleInputFixture::TearDown();
        ResetStatics();
        Engine::Canvas::Reset();
    }

    /// `count` levels of rows x cols free cells, kept by the fixture for the test.
    Levels MakeLevels(int count, int rows = 2, int cols = 3) {
        Levels list;
        for (int i = 0; i < count; ++i) {
            ownedLevels.push_back(QvPuzzleTest::MakeLevel<TestHexLevel>(rows, cols));
            list.emplace_back(ownedLevels.back().get());
        }
        return list;
    }

    /// An inactive panel object "Panel" with an item template child "Item" (item 0 of the pool).
    /// A popup panel also holds a popup window of `display` type on the same object.
    TestPanel* MakePanel(bool popup = false, QvTool::DisplayType display = QvTool::DisplayType::None) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Panel");
        object->SetActive(false);
        if (popup) object->AddComponent<QvTool::UIPopupWindowPanel>()->displayType = display;
        auto* panel = object->AddComponent<TestPanel>();
        panel->isPopupPanel = popup;
        Engine::SceneObject* item = Engine::SceneObject::Create("Item");
        item->transform()->SetParent(object->transform());
        panel->itemPool.item01 = item->AddComponent<TestItem>();
        return panel;
    }

    /// A button parent `name` under the panel, holding a child with a Button.
    static Engine::SceneObject* MakeButton(TestPanel* panel, const std::string& name) {
        Engine::SceneObject* parent = Engine::SceneObject::Create(name);
        parent->transform()->SetParent(panel->transform());
        Engine::SceneObject* child = Engine::SceneObject::Create(name + "Button");
        child->transform()->SetParent(parent->transform());
        child->AddComponent<Engine::Button>();
        return parent;
    }

    /// A lamp row under the panel, set as its levelSL: each lamp switches its child "Lit" on and off.
    static QvTool::SignalLightCtrl* MakeLamps(TestPanel* panel) {
        Engine::SceneObject* row = Engine::SceneObject::Create("Lamps");
        row->transform()->SetParent(panel->transform());
        Engine::SceneObject* lamp = Engine::SceneObject::Create("Lamp");
        lamp->transform()->SetParent(row->transform());
        Engine::SceneObject* lit = Engine::SceneObject::Create("Lit");
        lit->transform()->SetParent(lamp->transform());
        auto* light = lamp->AddComponent<QvTool::SignalLight>();
        light->lightOn.persistentCalls.push_back(SwitchLit(lit, true));
        light->lightOff.persistentCalls.push_back(SwitchLit(lit, false));
        auto* lamps = row->AddComponent<QvTool::SignalLightCtrl>();
        lamps->poolItem.item01 = light;
        panel->levelSL = lamps;
        return lamps;
    }
    /// The lamps of the row in use: 1 lit, 0 unlit.
    static std::vector<int> Lamps(QvTool::SignalLightCtrl* lamps) {
        std::vector<int> states;
        for (int i = 0; i < lamps->totalCount; ++i) {
            Engine::Transform* lamp = lamps->poolItem.GetItemSafe(i)->transform();
            states.push_back(lamp->GetChild(0)->sceneObject()->activeSelf() ? 1 : 0);
        }
        return states;
    }

    /// A popup manager with a close button, awake.
    QvTool::UIPopupWindowCtrl* MakeStack() {
        Engine::SceneObject* root = Engine::SceneObject::Create("Popups");
        root->SetActive(false);
        auto* ctrl = root->AddComponent<QvTool::UIPopupWindowCtrl>();
        Engine::SceneObject* close = Engine::SceneObject::Create("Close");
        close->transform()->SetParent(root->transform());
        ctrl->btnClose = close;
        root->SetActive(true);
        return ctrl;
    }

    /// Presses and releases `key`, one frame each.
    void Press(Engine::KeyCode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    std::vector<std::unique_ptr<TestHexLevel>> ownedLevels;

private:
    static Engine::PersistentCall SwitchLit(Engine::SceneObject* lit, bool on) {
        Engine::PersistentCall call;
        call.target = lit;
        call.method = "SetActive";
        call.argument = on;
        return call;
    }
    static void ResetStatics() {
        TestPanel::lastCtrl.Reset();
        TestPanel::pickUpGamePadMark = false;
        QvTool::CursorCtrl::Reset();
        QvPuzzle::PuzzleHelpPanel::Reset();
        QvPuzzle::FinishPuzzle::Reset();
        QvTool::UIPopupWindowCtrl::SetExternalCtrlClose(false, nullptr);
        QvTool::Fsm::FsmGlobalEvents::Reset();
        QvTool::Fsm::_DynamicCallback::Reset();
        QvTool::Fsm::FsmTimerUtils::Reset();
    }

};
