/*
 * Checks a component that instantiates the template of the running platform class as it wakes. The
 * new object goes under goParent, or under the component's own object when that is unset, at a
 * chosen sibling index. The fixture prepares the templates and a parent with two children, so both
 * the placement and the index can be read from the hierarchy. Platform and fields have to be set
 * before the holder is activated.
 */
#include "QvTools/Common/Platform/PlatformCreateTemplate.h"

#include <gtest/gtest.h>

#include "QvTools/Common/Platform/PlatformTest.h"

using Engine::RuntimePlatform;
using Engine::SceneObject;

class PlatformCreateTemplate : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        pcTemplate = SceneObject::Create("PcHints");
        // An offset and a scale that differ from the defaults, so a test can see whether the
        // instance is reset or keeps them.
        pcTemplate->transform()->SetLocalPosition({5, 5, 0});
        pcTemplate->transform()->SetLocalScale({3, 3, 3});
        consoleTemplate = SceneObject::Create("PadHints");
        parent = SceneObject::Create("Hud");
        // The parent's layer differs from the templates' own, which shows that the instance takes
        // it over.
        parent->layer = 4;
        for (const char* name : {"A", "B"}) SceneObject::Create(name)->transform()->SetParent(parent->transform());
    }

    // Switches the holder off first, since the component would otherwise wake before its templates
    // are set. It leaves goParent unset and gives no mobile template.
    QvTool::PlatformCreateTemplate* Wake(SceneObject* holder, int siblingIndex) {
        holder->SetActive(false);
        auto* component = holder->AddComponent<QvTool::PlatformCreateTemplate>();
        component->prbPC = pcTemplate;
        component->prbConsole = consoleTemplate;
        component->siblingIndex = siblingIndex;
        holder->SetActive(true);
        return component;
    }

    SceneObject* pcTemplate = nullptr;
    SceneObject* consoleTemplate = nullptr;
    SceneObject* parent = nullptr;
};

TEST_F(PlatformCreateTemplate, InstantiatesTheClassTemplateUnderItsOwnObjectByDefault) {
    RunAs(RuntimePlatform::LinuxPlayer);

    auto* component = Wake(parent, -1);

    ASSERT_TRUE(component->CurInstance);
    SceneObject* instance = component->CurInstance.Get();
    EXPECT_EQ(instance->name, "PcHints(Clone)");
    EXPECT_EQ(instance->transform()->parent(), parent->transform());
    // A and B hold indices 0 and 1, so an appended instance gets 2.
    EXPECT_EQ(instance->transform()->GetSiblingIndex(), 2) << "siblingIndex -1 keeps the default placement";
    // The template's (5, 5, 0) and scale of 3 are replaced by zero and one under the new parent.
    EXPECT_EQ(instance->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(instance->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(instance->layer, 4);
}

TEST_F(PlatformCreateTemplate, PutsTheInstanceAtItsSiblingIndexUnderGoParent) {
    RunAs(RuntimePlatform::XboxOne);
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    // Built by hand instead of with Wake, because goParent must also be set before activation.
    auto* component = holder->AddComponent<QvTool::PlatformCreateTemplate>();
    component->goParent = parent;
    component->prbConsole = consoleTemplate;
    component->siblingIndex = 0;
    holder->SetActive(true);

    ASSERT_TRUE(component->CurInstance);
    EXPECT_EQ(component->CurInstance->name, "PadHints(Clone)");
    // Index 0 puts the instance in front of A and B, and the holder itself gets no child.
    EXPECT_EQ(parent->transform()->GetChild(0), component->CurInstance->transform());
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(PlatformCreateTemplate, WithoutATemplateForTheClassNothingIsMade) {
    RunAs(RuntimePlatform::Android);

    auto* component = Wake(parent, -1);

    EXPECT_FALSE(component->CurInstance);
    // Still just A and B: there is no fallback to the PC or console template.
    EXPECT_EQ(parent->transform()->childCount(), 2);
}
