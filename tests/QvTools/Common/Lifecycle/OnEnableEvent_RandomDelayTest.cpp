/*
 * Checks that an event with a delay drawn from a range is still raised after its object is
 * switched off, but not after it is destroyed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Lifecycle/OnEnableEvent_RandomDelay.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

constexpr double kFrame = 0.05;

class OnEnableEvent_RandomDelay : public QvToolsTest {};

TEST_F(OnEnableEvent_RandomDelay, RaisesWhileDisabledButNotOnceDestroyed) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        SceneObject* panel = SceneObject::Create("Panel");
        panel->SetActive(false);
        auto* component = panel->AddComponent<QvTool::OnEnableEvent_RandomDelay>();
        component->delay = {0.2f, 0.4f};
        int count = 0;
        component->onEnable.AddListener([&count] { ++count; });
        panel->SetActive(true);
        // 3 frames are 0.15 s, below the shortest delay of 0.2 s; the later total of 13 frames,
        // 0.65 s, is past the longest of 0.4 s.
        Frames(3, kFrame);
        EXPECT_EQ(count, 0);
        if (destroy)
            Engine::Destroy(panel);
        else
            panel->SetActive(false);
        Frames(10, kFrame);
        EXPECT_EQ(count, destroy ? 0 : 1);
    }
}

}  // namespace
