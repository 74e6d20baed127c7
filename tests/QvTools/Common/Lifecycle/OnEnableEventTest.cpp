/*
 * Checks an event raised when its object is enabled, either at once or after a delay. Make builds
 * the object switched off, so a test decides when the first enabling happens, and the listener
 * counts in raised. A delayed raise needs the object to be active when the delay ends, not
 * throughout it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Lifecycle/OnEnableEvent.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

constexpr double kFrame = 0.05;

class OnEnableEvent : public QvToolsTest {
protected:
    QvTool::OnEnableEvent* Make(float delay) {
        object = SceneObject::Create("Panel");
        object->SetActive(false);
        auto* component = object->AddComponent<QvTool::OnEnableEvent>();
        component->delay = delay;
        component->onEnable.AddListener([this] { ++raised; });
        return component;
    }

    SceneObject* object = nullptr;
    int raised = 0;
};

TEST_F(OnEnableEvent, ZeroDelayRaisesAtOnceOnEveryEnabling) {
    Make(0.0f);
    object->SetActive(true);
    EXPECT_EQ(raised, 1);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(raised, 2);
}

TEST_F(OnEnableEvent, DelayedRaiseOnlyWhenStillActiveAtTheEnd) {
    enum class Then { Stay, DisableAt03, DestroyAt03 };
    struct Row {
        Then then;
        int expected;
    };
    for (const Row row : {Row{Then::Stay, 1}, Row{Then::DisableAt03, 0}, Row{Then::DestroyAt03, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.then));
        raised = 0;
        auto* component = Make(0.5f);
        object->SetActive(true);
        // The delay of 0.5 s is 10 frames of 0.05 s. The change comes after 6 frames, the first
        // check after 9 (0.45 s) and the second after 11 (0.55 s).
        Frames(6, kFrame);
        if (row.then == Then::DisableAt03) object->SetActive(false);
        if (row.then == Then::DestroyAt03) Engine::Destroy(object);
        Frames(3, kFrame);
        EXPECT_EQ(raised, 0) << "not before the delay";
        Frames(2, kFrame);
        EXPECT_EQ(raised, row.expected);
        // The component is read only in this row, as the destroyed object no longer has one.
        if (row.then == Then::Stay) {
            EXPECT_FLOAT_EQ(component->curDelay, 0.5f);
        }
        Frames(20, kFrame);
        EXPECT_EQ(raised, row.expected) << "once per enabling";
    }
}

TEST_F(OnEnableEvent, QuickToggleRaisesOncePerEnabling) {
    Make(0.5f);
    object->SetActive(true);
    Frames(2, kFrame);
    // The first delay has run 0.1 s and goes on; the object is active again when it ends, so both
    // enablings raise.
    object->SetActive(false);
    object->SetActive(true);
    Frames(20, kFrame);
    EXPECT_EQ(raised, 2);
}

}  // namespace
