#pragma once
// Fixture of the cursor tests: fresh input (InputModeTest), an event system with a screen-rect
// raycaster, a cursor manager with one skin (its default item a plain object), a cursor driver on
// the test action set "TestCursor" (Cursor/Press on the south button, Cursor/Move on the left
// stick, both raw), and the stock default set made. Nothing is hit by the cursor itself.

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/BaseRaycaster.h"
#include "Engine/Events/EventsTestFixture.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"
#include "QvTools/Common/Input/Cursor/CursorSelectable.h"
#include "QvTools/Common/Input/InputModeTest.h"

class CursorTest : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        QvTool::CursorCtrl::Reset();
        QvTool::CursorSelectable::Reset();
        EventRecorder::calls.clear();
        QvTool::InputActionReference::RegisterAsset("TestCursor", [] {
            return Engine::InputActionAsset::FromJson(R"json({"name": "TestCursor",
                "maps": [{"name": "Cursor", "actions": [
                {"name": "Press", "type": "Button", "interactions": "Press(behavior=2)"},
                {"name": "Move", "type": "Value", "expectedControlType": "Vector2"}],
                "bindings": [{"path": "<Gamepad>/buttonSouth", "action": "Press"},
                             {"path": "<Gamepad>/leftStick", "action": "Move"}]}]})json");
        });
        QvTool::InputDeviceManager::instance();

        Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        raycaster = events->AddComponent<ScreenRectRaycaster>();

        Engine::SceneObject* cursor = Engine::SceneObject::Create("Cursor");
        cursor->SetActive(false);
        manager = cursor->AddComponent<QvTool::CursorManager>();
        skinObject = Engine::SceneObject::Create("Skin");
        skinObject->transform()->SetParent(cursor->transform());
        skin = skinObject->AddComponent<QvTool::CursorGroup>();
        Engine::SceneObject* item = Engine::SceneObject::Create("Default");
        item->transform()->SetParent(skinObject->transform());
        skin->cursorDefault = item->AddComponent<QvTool::CursorItem>();
        manager->defaultCursorGroup = skin;
        cursor->SetActive(true);

        Engine::SceneObject* driver = Engine::SceneObject::Create("CursorCtrl");
        driver->SetActive(false);
        ctrl = driver->AddComponent<QvTool::CursorCtrl>();
        ctrl->PressAction.path = "TestCursor/Cursor/Press";
        ctrl->MoveAction.path = "TestCursor/Cursor/Move";
        leftTop = MakeRect("LeftTop", {0.0f, 400.0f});
        rightBottom = MakeRect("RightBottom", {600.0f, 0.0f});
        ctrl->trsLeftTop = leftTop;
        ctrl->trsRightButtom = rightBottom;
        driver->SetActive(true);
        Frames(1);
        pad = &AddGamepad();
    }
    void TearDown() override {
        QvTool::CursorCtrl::Reset();
        QvTool::CursorSelectable::Reset();
        InputModeTest::TearDown();
        Engine::BaseRaycaster::Reset();
        Engine::Physics2D::Reset();
        EventRecorder::calls.clear();
    }

    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Vector2 position) {
        auto* rect = Engine::SceneObject::Create(name)->AddComponent<Engine::RectTransform>();
        rect->SetPosition({position.x, position.y, 0.0f});
        return rect;
    }

    /// A recorder hit inside `rect` (screen pixels, later targets on top), under `parent` if given.
    Engine::SceneObject* Target(const std::string& name, Engine::Rect rect, Engine::SceneObject* parent = nullptr,
                                bool withRecorder = true) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::RectTransform>();
        if (parent) object->transform()->SetParent(parent->transform());
        if (withRecorder) object->AddComponent<EventRecorder>();
        raycaster->targets.emplace_back(object, rect);
        return object;
    }

    /// Gamepad mode: the cursor is placed by code.
    static void GamepadMode() { QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::GamePad); }
    void Stick(Engine::Vector2 value) { pad->QueueValue("leftStick", value); }
    void Press(bool down) { pad->QueueValue("buttonSouth", down ? 1.0f : 0.0f); }

    /// The recorded calls of the pointer kinds both paths send (no hover, no potential drag), a run
    /// of equal ones kept once.
    static std::vector<std::string> PointerCalls() {
        std::vector<std::string> kept;
        for (const std::string& call : EventRecorder::calls) {
            const bool hover = call.ends_with(".Enter") || call.ends_with(".Exit") || call.ends_with(".InitDrag");
            if (hover || (!kept.empty() && kept.back() == call)) continue;
            kept.push_back(call);
        }
        return kept;
    }

    ScreenRectRaycaster* raycaster = nullptr;
    QvTool::CursorManager* manager = nullptr;
    Engine::SceneObject* skinObject = nullptr;
    QvTool::CursorGroup* skin = nullptr;
    QvTool::CursorCtrl* ctrl = nullptr;
    Engine::RectTransform* leftTop = nullptr;
    Engine::RectTransform* rightBottom = nullptr;
    Engine::Gamepad* pad = nullptr;
};
