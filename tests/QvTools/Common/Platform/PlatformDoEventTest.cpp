/*
 * Checks a component that raises the event of the running platform class when it first wakes. For
 * each class a fresh holder gets listeners on the three events, is activated, and is then switched
 * off and on again.
 */
#include "QvTools/Common/Platform/PlatformDoEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "QvTools/Common/Platform/PlatformTest.h"

using Engine::RuntimePlatform;
using Engine::SceneObject;

class PlatformDoEvent : public PlatformTest {};

TEST_F(PlatformDoEvent, FiresTheEventOfTheClassOnceWhenItWakes) {
    const struct {
        RuntimePlatform platform;
        const char* expected;
    } cases[] = {{RuntimePlatform::WebGLPlayer, "pc"}, {RuntimePlatform::Android, "mobile"}, {RuntimePlatform::Switch, "console"}};
    for (const auto& c : cases) {
        RunAs(c.platform);
        std::string fired;
        SceneObject* holder = SceneObject::Create("Holder");
        holder->SetActive(false);
        auto* component = holder->AddComponent<QvTool::PlatformDoEvent>();
        // Listeners append to one string, so a wrong event or a second firing, such as "pcpc",
        // fails the same comparison.
        component->onEventPc.AddListener([&] { fired += "pc"; });
        component->onEventMobile.AddListener([&] { fired += "mobile"; });
        component->onEventConsole.AddListener([&] { fired += "console"; });

        holder->SetActive(true);
        Frames(1);
        holder->SetActive(false);
        holder->SetActive(true);

        EXPECT_EQ(fired, c.expected);
        // The listeners hold a reference to fired, so the holder must go before that local ends
        // with this pass.
        Engine::DestroyImmediate(holder);
    }
}
