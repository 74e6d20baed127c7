/*
 * Checks a component that instantiates a whole list of templates for the running platform class as
 * it wakes, then removes itself. With a start index the instances take consecutive sibling places;
 * without one they are appended. Both tests fill the lists on an inactive object and activate it
 * to trigger the work.
 */
#include "QvTools/Common/Platform/PlatformCreateTemplates.h"

#include <gtest/gtest.h>

#include "QvTools/Common/Platform/PlatformTest.h"

using Engine::RuntimePlatform;
using Engine::SceneObject;

class PlatformCreateTemplates : public PlatformTest {};

TEST_F(PlatformCreateTemplates, NumbersTheSetTemplatesFromTheStartIndexAndRemovesItself) {
    RunAs(RuntimePlatform::Android);
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    Engine::Ref<SceneObject> gone(SceneObject::Create("Gone"));
    // Leaves a reference whose object is destroyed, an unusable entry of another kind than a plain
    // null.
    Engine::DestroyImmediate(gone.Get());
    SceneObject* panel = SceneObject::Create("Panel");
    for (const char* name : {"Title", "Close", "Body", "Footer"})
        SceneObject::Create(name)->transform()->SetParent(panel->transform());
    panel->SetActive(false);
    auto* component = panel->AddComponent<QvTool::PlatformCreateTemplates>();
    component->prbsMobiles = {a, nullptr, gone, b};
    // A list for another class, which must add nothing on Android.
    component->prbsPC = {a};
    component->siblingStartIndex = 2;
    // Becomes empty once the component is destroyed, so it can be tested afterwards without
    // touching a dangling pointer.
    Engine::Ref<QvTool::PlatformCreateTemplates> self(component);

    panel->SetActive(true);

    const Engine::Transform* t = panel->transform();
    // Four existing children plus two instances; the null and the destroyed entry make none.
    ASSERT_EQ(t->childCount(), 6);
    EXPECT_EQ(t->GetChild(2)->sceneObject()->name, "A(Clone)");
    // Skipped entries use up no index: B is fourth in the list but lands at 2 + 1 = 3, and Body
    // moves from 2 to 4.
    EXPECT_EQ(t->GetChild(3)->sceneObject()->name, "B(Clone)");
    EXPECT_EQ(t->GetChild(4)->sceneObject()->name, "Body");
    EXPECT_TRUE(self) << "removed at the end of the frame";
    Frames(1);
    EXPECT_FALSE(self);
    EXPECT_EQ(panel->transform()->childCount(), 6) << "its object stays";
}

TEST_F(PlatformCreateTemplates, WithoutAStartIndexInstancesAreAppended) {
    RunAs(RuntimePlatform::LinuxPlayer);
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject::Create("Existing")->transform()->SetParent(parent->transform());
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* component = holder->AddComponent<QvTool::PlatformCreateTemplates>();
    component->goParent = parent;
    // Listed against the alphabet, so the check shows that list order decides the placement.
    component->prbsPC = {b, a};

    holder->SetActive(true);

    const Engine::Transform* t = parent->transform();
    ASSERT_EQ(t->childCount(), 3);
    EXPECT_EQ(t->GetChild(1)->sceneObject()->name, "B(Clone)");
    EXPECT_EQ(t->GetChild(2)->sceneObject()->name, "A(Clone)");
}
