/*
 * Follows a Ref through the death of its target, first for a stack object and then for a scene
 * object. A dead Ref tests false and throws on use, yet stays distinct from an empty one. Slot
 * reuse and casts are covered as well.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneManager.h"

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
    // Confirms that the slot really was reused; otherwise the next check would prove nothing.
    EXPECT_EQ(other.slotIndex(), ref.slotIndex());
    EXPECT_FALSE(ref);
}

TEST(Ref, SceneObjectRefDiesWithItsObjectAndCastsByType) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Target");
    Engine::Ref<Engine::Object> asObject = object->transform();
    EXPECT_EQ(Engine::RefCast<Engine::Transform>(asObject).Get(), object->transform());
    // A cast to the wrong type gives an empty Ref and does not throw.
    EXPECT_TRUE(Engine::RefCast<Engine::SceneObject>(asObject).IsEmpty());

    Engine::Ref<Engine::SceneObject> ref = object;
    // The transform goes with its object, so asObject dies too.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asObject);
    try {
        ref->SetActive(true);
        ADD_FAILURE() << "a dead Ref must throw";
    } catch (const Engine::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("SceneObject"), std::string::npos);
    }
    Engine::SceneManager::DestroyAllScenes();
}
