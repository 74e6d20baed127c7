/*
 * Checks that a fitter on a list resizes the list's rect to the sizes its layout group works out
 * from its items. Each test builds rects, adds a vertical group, items with layout sizes and a
 * fitter, and then runs the pending rebuilds before it reads the rect. Setters and new items do
 * not give the final size by themselves, so the rebuild has to come between a change and its
 * expectation.
 */
#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectLayoutTest.h"
#include "Engine/UI/VerticalLayoutGroup.h"

using FitMode = Engine::ContentSizeFitter::FitMode;

namespace {

class ContentSizeFitter : public RectLayoutTest {};

}  // namespace

TEST_F(ContentSizeFitter, FitsEachAxisToTheContentsMinOrPreferredSize) {
    struct Case {
        FitMode horizontal, vertical;
        Engine::Vector2 expectedSize;
    };
    // The list holds two items of min height 10 / preferred 20 and min width 30 / preferred 50,
    // 4 apart, padded 2 all round.
    const Case cases[] = {
        {FitMode::PreferredSize, FitMode::PreferredSize, {54, 48}},
        {FitMode::MinSize, FitMode::MinSize, {34, 28}},
        {FitMode::Unconstrained, FitMode::PreferredSize, {100, 48}},
    };
    // Each case gets its own list. Preferred width is 50 + 2 + 2 = 54 and height 20 + 4 + 20 + 2 +
    // 2 = 48; with minimum sizes they are 34 and 28. An unconstrained axis keeps the starting 100.
    for (const Case& c : cases) {
        Engine::RectTransform* list = MakeRect("List", nullptr, {100, 100});
        auto* group = list->sceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        group->SetPadding({2, 2, 2, 2});
        group->SetSpacing(4);
        for (int i = 0; i < 2; ++i) {
            auto* element = MakeRect("Item", list)->sceneObject()->AddComponent<Engine::LayoutElement>();
            element->SetMinHeight(10);
            element->SetPreferredHeight(20);
            element->SetMinWidth(30);
            element->SetPreferredWidth(50);
        }
        auto* fitter = list->sceneObject()->AddComponent<Engine::ContentSizeFitter>();
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        Engine::LayoutRebuilder::RebuildPending();
        EXPECT_EQ(list->rect().size(), c.expectedSize);
        // The fitter's own resize must not queue another rebuild.
        EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "settled in one rebuild";
    }
}

TEST_F(ContentSizeFitter, GrowsWhenContentIsAddedAndKeepsItsAnchoredEdge) {
    Engine::RectTransform* canvas = MakeRect("Canvas", nullptr, {400, 400});
    Engine::RectTransform* list = MakeRect("List", canvas, {100, 0});
    // Both anchors and the pivot sit at the top centre, so extra height can extend only downwards.
    list->SetAnchorMin({0.5f, 1});
    list->SetAnchorMax({0.5f, 1});
    list->SetPivot({0.5f, 1});
    auto* group = list->sceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    list->sceneObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    auto addItem = [&] { MakeRect("Item", list)->sceneObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(30); };
    addItem();
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_FLOAT_EQ(list->rect().height, 30);
    // Two items share one rebuild: 3 * 30 = 90.
    addItem();
    addItem();
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_FLOAT_EQ(list->rect().height, 90);
    EXPECT_NEAR(SpanInParent(*list, 1).start, 0, 1e-3f) << "the top stays at the canvas top";
}
