#include <gtest/gtest.h>

#include "Engine/Core/Ref.h"

namespace {
struct Thing : Engine::Object {};
}

TEST(Ref, TestsFalseOnceTargetIsDestroyedAndThrowsOnUse) {
    Engine::Ref<Thing> ref;
    {
        Thing thing;
        ref = &thing;
        EXPECT_TRUE(ref);
        EXPECT_EQ(ref.Get(), &thing);
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(ref.IsEmpty());
    EXPECT_THROW(ref.operator->(), Engine::NullReferenceException);
    // A new object reusing the slot must not revive the old Ref.
    Thing other;
    EXPECT_EQ(other.slotIndex(), ref.slotIndex());
    EXPECT_FALSE(ref);
}
