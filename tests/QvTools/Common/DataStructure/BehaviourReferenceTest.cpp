/*
 * Checks the untyped holder, which takes a Behaviour of any type in its field and forwards
 * SetEnable to it. One test drives a live, a destroyed and a null target in turn; the other looks
 * the type up by its registered name and finds its field.
 */
#include "QvTools/Common/DataStructure/BehaviourReference.h"

#include <gtest/gtest.h>

#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/QvToolsTest.h"


class BehaviourReference : public QvToolsTest {};

namespace {
class Switched : public Engine::Behaviour {
    ENGINE_TYPE(Switched, "Tests.BehaviourReference.Switched", Engine::Behaviour)
};
}  // namespace

TEST_F(BehaviourReference, SetEnableSwitchesTheLiveTargetAndSkipsADeadOne) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Holder");
    auto* holder = go->AddComponent<QvTool::BehaviourReference>();
    auto* target = go->AddComponent<Switched>();
    holder->behaviour = target;

    // Through the event-list binding, as scene data calls it.
    ASSERT_TRUE(Engine::InvokeMethod(*holder, "SetEnable", false));
    EXPECT_FALSE(target->enabled());
    holder->SetEnable(true);
    EXPECT_TRUE(target->enabled());

    // The field is not cleared, so the first call below meets a destroyed target and the second a
    // null one.
    Engine::DestroyImmediate(target);
    EXPECT_NO_THROW(holder->SetEnable(false));
    holder->behaviour = nullptr;
    EXPECT_NO_THROW(holder->SetEnable(false));
}

TEST_F(BehaviourReference, IsRegisteredWithItsField) {
    // Scene data refers to types and fields by these strings, so renaming either breaks the
    // lookup.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("QvTool.BehaviourReference");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(Engine::ReflectionOf(*type).FindField("behaviour"), nullptr);
}
