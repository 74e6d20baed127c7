/*
 * Checks how nested canvas groups combine along the path from an element up to the root: alpha
 * multiplies, while interactable and raycast blocking are switched off by a group above. A group
 * that ignores its parents cuts off whatever lies above it.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/UI/Image.h"
#include "UITest.h"

using namespace Engine;

class CanvasGroupTest : public UITest {};

TEST_F(CanvasGroupTest, AlphaMultipliesUpToIgnoreParentGroups) {
    Canvas* canvas = MakeCanvas();
    auto* outer = canvas->sceneObject()->AddComponent<CanvasGroup>();
    auto* middle = MakeElement<CanvasGroup>(canvas, "Middle");
    auto* inner = MakeElement<CanvasGroup>(middle, "Inner");
    auto* leaf = MakeElement<Image>(inner, "Leaf");
    outer->alpha = 0.5f;
    middle->alpha = 0.5f;
    inner->alpha = 0.8f;
    // All three groups count: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf->transform()), 0.2f);

    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf->transform()), 0.8f);

    // A disabled group does not count, and alphas outside 0..1 are clamped.
    inner->ignoreParentGroups = false;
    inner->SetEnabled(false);
    outer->alpha = 3.0f;
    // The outer 3.0 is clamped to 1 and the disabled inner group is skipped, leaving 1 * 0.5. A
    // null transform has no groups and gives the neutral value 1.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf->transform()), 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(nullptr), 1.0f);
}

TEST_F(CanvasGroupTest, InteractableAndBlockingFollowTheTree) {
    Canvas* canvas = MakeCanvas();
    auto* outer = canvas->sceneObject()->AddComponent<CanvasGroup>();
    auto* inner = MakeElement<CanvasGroup>(canvas, "Inner");
    const Transform* leaf = MakeElement<Image>(inner, "Leaf")->transform();
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
    EXPECT_FALSE(CanvasGroup::IsRaycastBlocked(leaf));

    outer->interactable = false;
    outer->blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::IsRaycastBlocked(leaf));

    // The outer group still has both flags off, but the walk now ends at the inner group, whose
    // own flags are on.
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
    EXPECT_FALSE(CanvasGroup::IsRaycastBlocked(leaf));
}
