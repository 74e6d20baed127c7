/*
 * Checks that types can be registered, found by their full name and created from it. A TypeInfo is
 * identified by its address, so lookups are compared as pointers. Registration is shared by the
 * whole program, and these tests use no fixture to undo it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "ReflectionTypes.h"

namespace {

class Plain : public Engine::Object {
    ENGINE_TYPE(Plain, "Tests.Plain", Engine::Object)
};

}  // namespace

TEST(TypeRegistry, RegisteredTypesAreFoundAndCreatedByFullName) {
    const Engine::TypeInfo& plain = Engine::TypeRegistry::Register<Plain>();
    // Registering again returns the same TypeInfo, so repeated calls do no harm.
    EXPECT_EQ(&Engine::TypeRegistry::Register<Plain>(), &plain);
    EXPECT_EQ(plain.name, "Plain");
    EXPECT_EQ(Engine::TypeRegistry::Find("Tests.Plain"), &plain);
    // Not registered by this test; main calls RegisterTypes before the tests run.
    EXPECT_EQ(Engine::TypeRegistry::Find("Engine.Transform"), &Engine::Transform::StaticType());

    // Create returns a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<Engine::Object> made(Engine::TypeRegistry::Create("Tests.Plain"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->GetType(), &plain);
}

TEST(TypeRegistry, RegisteringADerivedTypeRegistersItsBases) {
    Engine::TypeRegistry::Register<ReflectionTypes::Derived>();
    // Base was never registered by name here; it comes along with Derived.
    const Engine::TypeInfo* base = Engine::TypeRegistry::Find("Tests.Reflection.Base");
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(ReflectionTypes::Derived::StaticType().IsSubclassOf(*base));
    EXPECT_TRUE(base->IsSubclassOf(Engine::Behaviour::StaticType()));
    EXPECT_FALSE(base->IsSubclassOf(ReflectionTypes::Derived::StaticType()));
}

TEST(TypeRegistry, CreateLogsUnknownAndAbstractTypes) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Engine::TypeRegistry::Create("Tests.Missing"), nullptr);
    // A known type that cannot be created also gives null, but logs a different error from an
    // unknown name.
    EXPECT_EQ(Engine::TypeRegistry::Create("Engine.Behaviour"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no type is named 'Tests.Missing'"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'Engine.Behaviour' cannot be created"));
}
