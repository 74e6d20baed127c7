/*
 * Checks what the layout group base class offers to the groups built on it: which children it
 * collects, where it starts content, how it places a scaled child and when it asks for a rebuild.
 * A probe group with empty layout passes makes the helpers callable, so the positions seen come
 * from the helper calls alone. The last test works through the shared rebuild queue and empties it
 * between steps.
 */
#include <gtest/gtest.h>

#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectLayoutTest.h"

using Engine::TextAnchor;

namespace {

class LayoutGroup : public RectLayoutTest {};

/// A group that lays out nothing and shows the base's helpers.
class ProbeGroup : public Engine::LayoutGroup {
    ENGINE_TYPE(ProbeGroup, "Tests.ProbeGroup", Engine::LayoutGroup)
public:
    // The horizontal input pass is not overridden, because the base's version is the one that
    // gathers the children.
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    using Engine::LayoutGroup::GetStartOffset;
    using Engine::LayoutGroup::SetChildAlongAxisWithScale;
};

}  // namespace

TEST_F(LayoutGroup, RectChildrenAreTheActiveChildrenThatTakePart) {
    Engine::RectTransform* parent = MakeRect("Parent");
    auto* group = parent->sceneObject()->AddComponent<ProbeGroup>();
    Engine::RectTransform* kept = MakeRect("Kept", parent);
    MakeRect("Inactive", parent)->sceneObject()->SetActive(false);
    MakeRect("Ignored", parent)->sceneObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    // A disabled element's ignore flag does not count, so this child stays in the layout.
    Engine::RectTransform* ignoredByDisabled = MakeRect("IgnorerDisabled", parent);
    auto* disabledIgnorer = ignoredByDisabled->sceneObject()->AddComponent<Engine::LayoutElement>();
    disabledIgnorer->SetIgnoreLayout(true);
    disabledIgnorer->SetEnabled(false);
    // This child has a plain transform and no rect, so it is left out.
    Engine::SceneObject::Create("Plain")->transform()->SetParent(parent, false);

    group->CalculateLayoutInputHorizontal();
    ASSERT_EQ(group->rectChildren().size(), 2u);
    EXPECT_EQ(group->rectChildren()[0], kept);
    EXPECT_EQ(group->rectChildren()[1], ignoredByDisabled);

    // The input pass is not run again here; the list has to drop the child by itself, or it would
    // keep a dangling pointer.
    Engine::DestroyImmediate(kept->sceneObject());
    ASSERT_EQ(group->rectChildren().size(), 1u) << "a destroyed child leaves the list at once";
    EXPECT_EQ(group->rectChildren()[0], ignoredByDisabled);
}

TEST_F(LayoutGroup, StartOffsetAppliesPaddingAndAlignment) {
    struct Case {
        TextAnchor alignment;
        float x, y;
    };
    // A 200 x 100 rect, padding left 10, right 20, top 5, bottom 15, content 50 x 40.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5},
        {TextAnchor::MiddleCenter, 70, 25},
        {TextAnchor::LowerRight, 130, 45},
    };
    auto* group = MakeRect("Group", nullptr, {200, 100})->sceneObject()->AddComponent<ProbeGroup>();
    group->SetPadding({10, 20, 5, 15});
    // The offset is the leading padding plus a share of the free space: none, half or all of it.
    // On x the free space is 200 - 10 - 20 - 50 = 120, so the centre gives 10 + 60 = 70 and the
    // right 10 + 120 = 130. On y it is 100 - 5 - 15 - 40 = 40, which gives 25 and 45.
    for (const Case& c : cases) {
        group->SetChildAlignment(c.alignment);
        EXPECT_FLOAT_EQ(group->GetStartOffset(0, 50), c.x);
        EXPECT_FLOAT_EQ(group->GetStartOffset(1, 40), c.y);
    }
}

TEST_F(LayoutGroup, ScaledChildrenStartAtTheGivenInset) {
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    auto* group = parent->sceneObject()->AddComponent<ProbeGroup>();
    Engine::RectTransform* child = MakeRect("Child", parent);
    // An off-centre pivot and a different scale on each axis expose a placement that leaves either
    // of them out.
    child->SetPivot({0.25f, 0.25f});
    child->SetLocalScale({3, 0.5f, 1});
    // The size is given before scaling: 20 * 3 = 60 units from 12 end at 72, and on the other axis
    // 40 * 0.5 = 20 units from 8 end at 28.
    group->SetChildAlongAxisWithScale(child, 0, 12, 20, 3);
    group->SetChildAlongAxisWithScale(child, 1, 8, 40, 0.5f);
    EXPECT_NEAR(SpanInParent(*child, 0).start, 12, 1e-3f);
    EXPECT_NEAR(SpanInParent(*child, 0).end, 72, 1e-3f);
    EXPECT_NEAR(SpanInParent(*child, 1).start, 8, 1e-3f);
    EXPECT_NEAR(SpanInParent(*child, 1).end, 28, 1e-3f);
}

TEST_F(LayoutGroup, EnablingChildChangesAndSettingsMarkTheLayout) {
    Engine::RectTransform* parent = MakeRect("Parent");
    auto* group = parent->sceneObject()->AddComponent<ProbeGroup>();
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending()) << "enabled";
    Engine::LayoutRebuilder::RebuildPending();

    // Upper left is the alignment a new group starts with.
    group->SetChildAlignment(TextAnchor::UpperLeft);
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "same value";
    group->SetChildAlignment(TextAnchor::LowerLeft);
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending());
    Engine::LayoutRebuilder::RebuildPending();

    Engine::RectTransform* child = MakeRect("Child", parent);
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending()) << "child added";
    Engine::LayoutRebuilder::RebuildPending();
    child->SetParent(nullptr);
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending()) << "child removed";
    Engine::LayoutRebuilder::RebuildPending();
    // No group lies above this one, so the change of its own size has to queue it.
    parent->SetSizeDelta({10, 10});
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending()) << "a root group's own rect changed";
    Engine::LayoutRebuilder::RebuildPending();
    group->SetEnabled(false);
    // This is a real change from lower left, yet neither it nor the disabling before it leaves a
    // mark.
    group->SetChildAlignment(TextAnchor::UpperLeft);
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "disabled";
}
