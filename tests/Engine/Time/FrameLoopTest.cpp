#include "Engine/Time/FrameLoop.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/Time/Time.h"

using namespace Engine;

using FrameLoopTest = EngineTest;

// Summed in float, 1/60 s fixed steps drift from game time: by 0.18 s after a quarter of an hour,
// by seconds after an hour. Quarter-second frames run the same fixed steps in fewer frames.
TEST_F(FrameLoopTest, FixedTimeKeepsUpWithGameTimeOverAQuarterOfAnHour) {
    Time::fixedDeltaTime = 1.0f / 60.0f;
    Frames(15 * 60 * 4, 0.25);
    EXPECT_NEAR(Time::timeAsDouble, 900.0, 0.01);
    EXPECT_LE(Time::fixedTime, Time::time);
    EXPECT_NEAR(Time::fixedTime, Time::time, Time::fixedDeltaTime);
}
