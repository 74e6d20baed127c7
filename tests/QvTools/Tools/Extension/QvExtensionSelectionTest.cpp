/*
 * Checks the helpers that drive the event system's selection, send click and submit events, pick
 * the nearest component, and sort editor events into keyboard and mouse kinds. A probe component
 * on the target object writes down each notice it receives, so tests compare both which events
 * arrived and their order. The platform override switches the selection helpers between desktop
 * and mobile behaviour; it is shared static state, so the fixture clears it after each test.
 */
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Platform/Application.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Utility/QvTools.h"

using namespace QvTool;

namespace {

/// Records the selection notices and the clicks and submits it receives.
class SelectionProbe : public Engine::Behaviour,
                       public Engine::ISelectHandler,
                       public Engine::IDeselectHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::ISubmitHandler {
    ENGINE_TYPE(SelectionProbe, "Tests.SelectionProbe", Engine::Behaviour)
public:
    // One list holds all four kinds of notice in order of arrival, so a deselect that comes after
    // its select would be noticed.
    std::vector<std::string> notices;
    void OnSelect(Engine::BaseEventData&) override { notices.push_back("select"); }
    void OnDeselect(Engine::BaseEventData&) override { notices.push_back("deselect"); }
    void OnPointerClick(Engine::PointerEventData&) override { notices.push_back("click"); }
    void OnSubmit(Engine::BaseEventData&) override { notices.push_back("submit"); }
};

}  // namespace

class QvExtensionSelection : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // The helpers take no event system as an argument, so one must exist before a test calls
        // them.
        system = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        target = Engine::SceneObject::Create("Target");
        probe = target->AddComponent<SelectionProbe>();
    }
    void TearDown() override {
        // Without this reset the Android setting would leak into later tests, whose expectations
        // assume desktop behaviour.
        Engine::Application::platformOverride.reset();
        QvToolsTest::TearDown();
    }

    Engine::EventSystem* system = nullptr;
    Engine::SceneObject* target = nullptr;
    SelectionProbe* probe = nullptr;
};

TEST_F(QvExtensionSelection, SelectingTheSelectedObjectReselectsItOnDesktop) {
    QvExtension::SetToSelection(target);
    // Passing the component addresses the same object. It is already selected, so the helper has
    // to clear it first, which gives "deselect" and then a second "select".
    QvExtension::SetToSelection(probe);
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"select", "deselect", "select"}));
    EXPECT_EQ(system->currentSelectedGameObject(), target);

    QvExtension::SetSelectionToNull();
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(QvExtensionSelection, MobilePlayersKeepTheSelection) {
    // The object is selected before the platform changes, so there is a selection to keep. On
    // Android neither clearing nor selecting again may have an effect, which leaves a single
    // "select".
    QvExtension::SetToSelection(target);
    Engine::Application::platformOverride = Engine::RuntimePlatform::Android;
    QvExtension::SetSelectionToNull();
    QvExtension::SetToSelection(target);
    EXPECT_EQ(system->currentSelectedGameObject(), target);
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"select"}));
}

TEST_F(QvExtensionSelection, ClickAndSubmitReachEnabledHandlers) {
    // The second probe sits on the same object as the enabled one, so only its disabled state can
    // keep the events away from it.
    SelectionProbe* disabled = target->AddComponent<SelectionProbe>();
    disabled->SetEnabled(false);
    QvExtension::OnPointerClickHandle(target);
    QvExtension::OnSubmitHandle(target);
    // A null target is ignored and adds no notice.
    QvExtension::OnPointerClickHandle(nullptr);
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"click", "submit"}));
    EXPECT_TRUE(disabled->notices.empty());
}

TEST_F(QvExtensionSelection, DoRecentSelectionSelectsTheNearestLiveComponent) {
    SelectionProbe* far = Engine::SceneObject::Create("Far")->AddComponent<SelectionProbe>();
    far->transform()->SetPosition({10, 0, 0});
    probe->transform()->SetPosition({2, 0, 0});
    SelectionProbe* gone = Engine::SceneObject::Create("Gone")->AddComponent<SelectionProbe>();
    gone->transform()->SetPosition({1, 0, 0});
    // The distances from the origin are 10, 1 and 2. The nearest object is destroyed after the
    // list is built, so its entry is dead and probe at 2 must win. As probe is last in the list,
    // taking the first live entry would fail.
    const std::vector<Engine::Ref<SelectionProbe>> list = {Engine::Ref(far), Engine::Ref(gone), Engine::Ref(probe)};
    Engine::DestroyImmediate(gone->sceneObject());

    EXPECT_EQ(QvTools::DoRecentSelection(list, Engine::Vector3(0, 0, 0)), probe);
    // The component is returned, but it is its object that becomes selected.
    EXPECT_EQ(system->currentSelectedGameObject(), target);
    // The list type is spelled out because a bare {} gives template deduction nothing to work
    // with; an empty list yields null.
    EXPECT_EQ(QvTools::DoRecentSelection(std::vector<SelectionProbe*>{}, Engine::Vector3(0, 0, 0)), nullptr);
}

TEST(QvExtensionEventType, KeyboardAndMouseKindsAreTold) {
    using T = QvTool::EditorEventType;
    // The command events count as keyboard input. MouseMove and ScrollWheel count as neither kind,
    // so false from IsMouse does not mean that the mouse was not involved.
    const struct {
        T type;
        bool keyboard;
        bool mouse;
    } cases[] = {
        {T::KeyDown, true, false},         {T::KeyUp, true, false},     {T::ValidateCommand, true, false},
        {T::ExecuteCommand, true, false},  {T::MouseDown, false, true}, {T::MouseUp, false, true},
        {T::MouseDrag, false, true},       {T::MouseMove, false, false}, {T::ScrollWheel, false, false},
        {T::Repaint, false, false},        {T::Layout, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QvExtension::IsKeyboard(c.type), c.keyboard) << static_cast<int>(c.type);
        EXPECT_EQ(QvExtension::IsMouse(c.type), c.mouse) << static_cast<int>(c.type);
    }
}
