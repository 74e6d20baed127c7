/*
 * Checks that a clip event's integer is turned into an on or an off callback, by playing a clip
 * that carries three such events.
 */
#include "QvTools/Common/Animation/QvAnimationEvent_Toggle.h"

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationClip.h"
#include "QvTools/Common/Animation/AnimatorTest.h"


class QvAnimationEvent_Toggle : public AnimatorTest {};

TEST_F(QvAnimationEvent_Toggle, ClipEventsRaiseOnForNonZeroAndOffForZero) {
    auto* toggle = go->AddComponent<QvTool::QvAnimationEvent_Toggle>();
    int on = 0, off = 0;
    toggle->eventOn.AddListener([&] { ++on; });
    toggle->eventOff.AddListener([&] { ++off; });
    // 0 raises off, while 3 and -1 both raise on, so a negative value counts as on.
    for (const auto& [time, value] : {std::pair{0.25f, 0}, std::pair{0.5f, 3}, std::pair{0.75f, -1}}) {
        Engine::AnimationEvent event;
        event.time = time;
        event.functionName = "OnAnimationToggle";
        event.intParameter = value;
        animator->AddClipEvent(onceClip.get(), event);
    }
    animator->Play("Once", 0, 0);
    // Seventy frames last about 1.17 s, enough to pass all three events of the one second clip.
    Frames(70);
    EXPECT_EQ(on, 2);
    EXPECT_EQ(off, 1);
}
