/*
 * Switches scene objects and a visual element on and off through the extension helpers, and checks
 * that needless, missing or destroyed targets do no harm. A counting component records the notices
 * an activation sends, which shows whether a call reached the object at all. The delayed forms run
 * as routines, so their tests step the clock in quarter seconds and look at the number of routines
 * still running.
 */
#include "QvTools/Tools/Extension/QvExtensionActive.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Routines.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionActive : public QvToolsTest {};

namespace {

/// Counts the enable and disable notices its object's activation sends.
class NoticeCounter : public Engine::Behaviour {
    ENGINE_TYPE(NoticeCounter, "Tests.NoticeCounter", Engine::Behaviour)
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

}  // namespace

TEST_F(QvExtensionActive, SetActiveSafeWithTheSameFlagSendsNoNotices) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* activeChild = Engine::SceneObject::Create("ActiveChild");
    Engine::SceneObject* inactiveChild = Engine::SceneObject::Create("InactiveChild");
    activeChild->transform()->SetParent(parent->transform());
    inactiveChild->transform()->SetParent(parent->transform());
    inactiveChild->SetActive(false);
    Engine::SceneObject* alone = Engine::SceneObject::Create("Alone");
    auto* aloneCounter = alone->AddComponent<NoticeCounter>();
    auto* activeCounter = activeChild->AddComponent<NoticeCounter>();
    auto* inactiveCounter = inactiveChild->AddComponent<NoticeCounter>();
    // Switching the parent off last leaves activeChild with its own flag on while it is inactive
    // in the hierarchy. That is the case in which comparing the wrong one of the two would go
    // unnoticed elsewhere.
    parent->SetActive(false);
    // The setup has already sent notices of its own, so the totals are taken here and only changes
    // after this point count.
    const int enablesBefore = aloneCounter->enables + activeCounter->enables + inactiveCounter->enables;
    const int disablesBefore = aloneCounter->disables + activeCounter->disables + inactiveCounter->disables;

    QvExtension::SetActiveSafe(alone, true);
    QvExtension::SetActiveSafe(activeChild, true);  // its own flag is on, the parent keeps it off
    QvExtension::SetActiveSafe(inactiveChild, false);
    QvExtension::SetActiveSafe(nullptr, true);

    EXPECT_EQ(aloneCounter->enables + activeCounter->enables + inactiveCounter->enables, enablesBefore);
    EXPECT_EQ(aloneCounter->disables + activeCounter->disables + inactiveCounter->disables, disablesBefore);
    EXPECT_TRUE(activeChild->activeSelf());

    // The counterpart: a flag that differs must get through and send exactly one disable notice.
    QvExtension::SetActiveSafe(alone, false);
    EXPECT_FALSE(alone->activeSelf());
    EXPECT_EQ(aloneCounter->disables, 1);
}

TEST_F(QvExtensionActive, ComponentAndListFormsSkipMissingElements) {
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    Engine::SceneObject* b = Engine::SceneObject::Create("B");
    Engine::SceneObject* dead = Engine::SceneObject::Create("Dead");
    // The list is filled before the object is destroyed, so it holds both a reference that goes
    // dead and one that was null from the start. The live object behind them shows that the walk
    // skips such entries and does not stop at them.
    std::vector<Engine::Ref<Engine::SceneObject>> objects{a, dead, nullptr, b};
    Engine::DestroyImmediate(dead);

    QvExtension::SetActive(objects, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());

    // A component stands for the object it sits on, so the objects switched off above come back on
    // through their transforms.
    std::vector<Engine::Component*> components{a->transform(), nullptr, b->transform()};
    QvExtension::SetActive(components, true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    QvExtension::SetActive(a->transform(), false);
    EXPECT_FALSE(a->activeSelf());
    // The cast selects the form for components, which must accept null.
    QvExtension::SetActive(static_cast<Engine::Component*>(nullptr), true);
}

TEST_F(QvExtensionActive, DelayedSetActiveChangesOnlyWhatDiffersAtTheCall) {
    Engine::SceneObject* inactive = Engine::SceneObject::Create("Inactive");
    inactive->SetActive(false);
    // The object is already off, so no routine may be started for it.
    QvExtension::SetActive(inactive, false, 1, false);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);

    // Toggled in between, it still goes off one second of game time after the call.
    Engine::SceneObject* go = Engine::SceneObject::Create("Go");
    QvExtension::SetActive(go, false, 1, false);
    // The quarter-second steps add up to the delay of one second: after 1 + 2 steps 0.75 s have
    // passed and the object is still on, and the fourth step switches it off.
    Frames(1, 0.25);
    go->SetActive(false);
    go->SetActive(true);
    Frames(2, 0.25);
    EXPECT_TRUE(go->activeSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(QvExtensionActive, DelayedSetActiveSkipsAnObjectDestroyedMeanwhile) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Go");
    Engine::Debug::ScopedCapture log;
    QvExtension::SetActive(go, false, 0.5f, true);
    // The routine is still waiting at this point. Three steps make 0.75 s and pass its 0.5 s
    // delay, so it has to notice that its object is gone and end without an exception or an error.
    Engine::DestroyImmediate(go);
    Frames(3, 0.25);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(QvExtensionActive, SetDiaplaySwitchesTheDisplayStyle) {
    Engine::VisualElement element;
    // For a visual element the flag becomes a display style: false gives None, true gives Flex. A
    // null element is accepted, as in the object forms.
    QvExtension::SetDiaplay(&element, false);
    EXPECT_EQ(element.style.display, Engine::DisplayStyle::None);
    QvExtension::SetDiaplay(&element, true);
    EXPECT_EQ(element.style.display, Engine::DisplayStyle::Flex);
    QvExtension::SetDiaplay(nullptr, false);
}
