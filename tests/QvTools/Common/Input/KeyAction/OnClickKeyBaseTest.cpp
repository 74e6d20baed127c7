/*
 * Drives the back key and the left stick frame by frame and checks which handler component reacts.
 * Most tests create the device manager first, since handlers do not register without it, then add
 * handlers and let kRegister frames pass until the delayed registration is done. Handlers of one
 * action share the static DictAct_Clicker, where the one registered last takes the key. That table
 * outlives a test, so the fixture resets it on both sides. Reactions are collected in order and
 * then compared.
 */
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputAction.h"
#include "QvTools/Common/Input/InputModeTest.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoEvent.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoNavigate.h"
#include "QvTools/Common/Input/KeyAction/OnClickNavigateStick.h"

using Engine::Vector2;
using QvTool::OnClickDoEvent;

namespace {
// Frames of 1/60 s that pass the 0.3 s registration delay.
constexpr int kRegister = 20;
}  // namespace

class OnClickKeyBase : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        QvTool::OnClickKeyBase::Reset();
        QvTool::InputActionReference::RegisterAsset("TestKeys", [] {
            return Engine::InputActionAsset::FromJson(R"({"name": "TestKeys",
                "maps": [{"name": "UI", "actions": [
                {"name": "Back", "type": "Button"},
                {"name": "Stick", "type": "Value", "expectedControlType": "Vector2"}],
                "bindings": [{"path": "<Keyboard>/escape", "action": "Back"},
                             {"path": "<Gamepad>/leftStick", "action": "Stick"}]}]})");
        });
    }
    void TearDown() override {
        QvTool::OnClickKeyBase::Reset();
        InputModeTest::TearDown();
    }

    static void InputReady() { QvTool::InputDeviceManager::instance(); }

    /// An OnClickDoEvent on the back action that appends `name` to `log` when it reacts.
    OnClickDoEvent* BackHandler(const std::string& name, bool allowRepeat = true) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* handler = object->AddComponent<OnClickDoEvent>();
        // The path reads asset, map, action and must match the names registered in SetUp. Setting
        // it after the component is added works because registration waits 0.3 s.
        handler->actionRef.path = "TestKeys/UI/Back";
        handler->allowRepeat = allowRepeat;
        handler->onClick.AddListener([this, name] { reacted.push_back(name); });
        return handler;
    }

    // Press and release take a frame each, so a following call is a new press and not a continued
    // hold. These two frames also count towards a registration delay that is still running.
    static void PressBack() {
        Key(Engine::KeyCode::Escape, true);
        Frames(1);
        Key(Engine::KeyCode::Escape, false);
        Frames(1);
    }

    // Sums the handlers over the actions, so one that is registered twice counts as two.
    static std::size_t Registered() {
        const auto& map = QvTool::OnClickKeyBase::DictAct_Clicker;
        std::size_t count = 0;
        for (const auto& [action, list] : map) count += list.size();
        return count;
    }

    std::vector<std::string> reacted;
};

TEST_F(OnClickKeyBase, TheHandlerEnabledLastTakesTheKeyUntilItsObjectGoes) {
    InputReady();
    BackHandler("Screen");
    Frames(kRegister);
    OnClickDoEvent* popup = BackHandler("Popup");
    Frames(kRegister);
    PressBack();
    EXPECT_EQ(reacted, (std::vector<std::string>{"Popup"}));

    // Switching the popup's object off hands the key back at once: no frames for a new
    // registration run before the next press.
    popup->sceneObject()->SetActive(false);
    PressBack();
    EXPECT_EQ(reacted, (std::vector<std::string>{"Popup", "Screen"}));
}

TEST_F(OnClickKeyBase, APressWithinTheDelayReachesThePreviousHolder) {
    InputReady();
    BackHandler("Screen");
    Frames(kRegister);
    BackHandler("Popup");
    // 5 frames are about 0.08 s and the press adds 2 more, so the popup is still inside its 0.3 s
    // delay and the screen answers.
    Frames(5);
    PressBack();
    Frames(kRegister);
    PressBack();
    EXPECT_EQ(reacted, (std::vector<std::string>{"Screen", "Popup"}));
}

TEST_F(OnClickKeyBase, WithoutRepeatTheFirstPressReactsAndLaterOnesAreSwallowed) {
    InputReady();
    BackHandler("Screen");
    Frames(kRegister);
    BackHandler("Popup", false);
    Frames(kRegister);
    // The popup keeps the key after its one reaction: presses two and three reach neither it nor
    // the screen below.
    PressBack();
    PressBack();
    PressBack();
    EXPECT_EQ(reacted, (std::vector<std::string>{"Popup"}));
}

TEST_F(OnClickKeyBase, NothingRegistersBeforeInputIsReady) {
    BackHandler("Screen");
    Frames(kRegister);
    EXPECT_EQ(Registered(), 0u);
    InputReady();
    PressBack();
    EXPECT_TRUE(reacted.empty());
}

TEST_F(OnClickKeyBase, SwitchingOnAndOffWithinTheDelayLeavesOneLiveRegistration) {
    InputReady();
    OnClickDoEvent* handler = BackHandler("Popup");
    // Enabled twice with no frame between, the handler could end up in the list twice. The count
    // of 1 after the delay rules that out, and 0 after switching off shows that no stale entry
    // stays.
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    Frames(kRegister);
    EXPECT_EQ(Registered(), 1u);
    handler->SetEnabled(false);
    EXPECT_EQ(Registered(), 0u);

    // Disabled during its delay: it never registers, so it cannot swallow the screen's key.
    BackHandler("Screen");
    OnClickDoEvent* late = BackHandler("Late");
    Frames(2);
    late->SetEnabled(false);
    Frames(kRegister);
    PressBack();
    EXPECT_EQ(reacted, (std::vector<std::string>{"Screen"}));
}

TEST_F(OnClickKeyBase, NavigateFiresOnlyForAWholeUnitAlongOneAxis) {
    InputReady();
    Engine::Gamepad& pad = AddGamepad();
    auto* navigate = Engine::SceneObject::Create("Navigate")->AddComponent<QvTool::OnClickDoNavigate>();
    navigate->actionRef.path = "TestKeys/UI/Stick";
    std::string fired;
    navigate->eventOnLeft.AddListener([&] { fired += "L"; });
    navigate->eventOnRight.AddListener([&] { fired += "R"; });
    navigate->eventOnUp.AddListener([&] { fired += "U"; });
    navigate->eventOnDown.AddListener([&] { fired += "D"; });
    Frames(kRegister);
    // {1, 0} is a whole unit to the right and fires R, while {0.7, 0.7} reaches 1 on neither axis
    // and fires nothing. At {-1, 1} both axes are whole, yet only the horizontal one fires.
    const struct {
        Vector2 value;
        const char* fires;
    } cases[] = {{{0.7f, 0.7f}, ""}, {{1.0f, 0.0f}, "R"}, {{0.0f, -1.0f}, "D"}, {{-1.0f, 1.0f}, "L"}, {{0.0f, 1.0f}, "U"}};
    for (const auto& c : cases) {
        fired.clear();
        pad.QueueValue("leftStick", c.value);
        Frames(1);
        EXPECT_EQ(fired, c.fires) << c.value.x << ", " << c.value.y;
    }
}

TEST_F(OnClickKeyBase, AStickThatIsNotContinuousFiresOncePerPush) {
    InputReady();
    Engine::Gamepad& pad = AddGamepad();
    auto* stick = Engine::SceneObject::Create("Stick")->AddComponent<QvTool::OnClickNavigateStick>();
    stick->actionRef.path = "TestKeys/UI/Stick";
    stick->isContinuous = false;
    std::string fired;
    stick->eventOnRight.AddListener([&] { fired += "R"; });
    stick->eventOnUp.AddListener([&] { fired += "U"; });
    Frames(kRegister);
    // The first value fires R. The next two do not pass through the centre, so not even the turn
    // upwards fires; once the stick has rested at (0, 0), the same upward value fires U.
    for (const Vector2 value : {Vector2(0.8f, 0.0f), Vector2(0.9f, 0.1f), Vector2(0.0f, 0.9f)}) {
        pad.QueueValue("leftStick", value);
        Frames(1);
    }
    EXPECT_EQ(fired, "R");
    pad.QueueValue("leftStick", Vector2(0.0f, 0.0f));
    Frames(1);
    pad.QueueValue("leftStick", Vector2(0.0f, 0.9f));
    Frames(1);
    EXPECT_EQ(fired, "RU");
}
