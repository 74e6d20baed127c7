/*
 * Checks how a reference holder bound to one behaviour type finds its target and switches it on or
 * off. The first test calls Reset after each change to a small hierarchy; the second reaches
 * SetEnable by name through reflection, then directly after the target is destroyed. LampSwitch
 * gives the template a concrete, named type that can be added as a component and registered.
 */
#include "QvTools/Common/DataStructure/BehaviourReference1.h"

#include <gtest/gtest.h>

#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/QvToolsTest.h"


class BehaviourReference1 : public QvToolsTest {};

namespace {
class Lamp : public Engine::Behaviour {
    ENGINE_TYPE(Lamp, "Tests.BehaviourReference1.Lamp", Engine::Behaviour)
};

class LampSwitch : public QvTool::BehaviourReference1<Lamp> {
    ENGINE_TYPE(LampSwitch, "Tests.BehaviourReference1.LampSwitch", QvTool::BehaviourReference1<Lamp>)
};
}  // namespace

TEST_F(BehaviourReference1, ResetTakesTheFirstTargetOfTheObjectOrItsChildren) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    auto* holder = root->AddComponent<LampSwitch>();

    // With no Lamp in the hierarchy, Reset leaves the reference empty.
    holder->Reset();
    EXPECT_TRUE(holder->script.IsEmpty());

    auto* childLamp = hidden->AddComponent<Lamp>();
    holder->Reset();
    EXPECT_EQ(holder->script, childLamp);  // inactive children count

    // Added after the child's lamp yet chosen over it, so the object itself is searched first and
    // Reset replaces a reference already set.
    auto* ownLamp = root->AddComponent<Lamp>();
    holder->Reset();
    EXPECT_EQ(holder->script, ownLamp);
}

TEST_F(BehaviourReference1, SetEnableThroughTheSubclassBinding) {
    Engine::TypeRegistry::Register<LampSwitch>();
    const Engine::ReflectionInfo& reflection = Engine::ReflectionOf(LampSwitch::StaticType());
    EXPECT_NE(reflection.FindField("script"), nullptr);

    Engine::SceneObject* go = Engine::SceneObject::Create("Go");
    auto* holder = go->AddComponent<LampSwitch>();
    auto* lamp = go->AddComponent<Lamp>();
    holder->script = lamp;
    ASSERT_TRUE(Engine::InvokeMethod(*holder, "SetEnable", false));
    EXPECT_FALSE(lamp->enabled());

    // The holder still refers to the destroyed lamp here, and SetEnable must tolerate that.
    Engine::DestroyImmediate(lamp);
    EXPECT_NO_THROW(holder->SetEnable(true));
}
