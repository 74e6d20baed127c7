/*
 * Lays out three items of heights 20, 30 and 40 in a column 100 wide and 200 high, then compares
 * their spans along both axes. One column serves all the cases: each changes the order and
 * alignment, forces a rebuild and measures again.
 */
#include <gtest/gtest.h>

#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectLayoutTest.h"
#include "Engine/UI/VerticalLayoutGroup.h"

using Engine::TextAnchor;

namespace {

// Has the same name as the engine class, so the engine one is written with its namespace and only
// TextAnchor is imported.
class VerticalLayoutGroup : public RectLayoutTest {};

}  // namespace

TEST_F(VerticalLayoutGroup, StacksChildrenFromTheTopWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* label;
        bool reverse;
        TextAnchor alignment;
        Span expected[3];
    };
    // Spans run from the top edge. Top padding 10 puts the first item at 10 to 30, and spacing 5
    // starts the next at 35. Items and gaps take 20 + 30 + 40 + 2 * 5 = 100, so bottom alignment
    // starts them at 200 - 100 = 100.
    const Case cases[] = {
        {"top down", false, TextAnchor::UpperLeft, {{10, 30}, {35, 65}, {70, 110}}},
        {"reversed", true, TextAnchor::UpperLeft, {{90, 110}, {55, 85}, {10, 50}}},
        {"aligned to the bottom", false, TextAnchor::LowerCenter, {{100, 120}, {125, 155}, {160, 200}}},
    };
    Engine::RectTransform* column = MakeRect("Column", nullptr, {100, 200});
    auto* group = column->sceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetPadding({0, 0, 10, 0});
    group->SetSpacing(5);
    // Keeps the spare height from being shared out among the items, which would break the sums
    // above.
    group->SetChildForceExpandHeight(false);
    Engine::RectTransform* children[3];
    const float heights[] = {20, 30, 40};
    for (int i = 0; i < 3; ++i) {
        children[i] = MakeRect("Item", column);
        children[i]->sceneObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(heights[i]);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        group->SetReverseArrangement(c.reverse);
        group->SetChildAlignment(c.alignment);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(SpanInParent(*children[i], 1).start, c.expected[i].start, 1e-3f) << i;
            EXPECT_NEAR(SpanInParent(*children[i], 1).end, c.expected[i].end, 1e-3f) << i;
            EXPECT_NEAR(SpanInParent(*children[i], 0).start, 0, 1e-3f) << "expanded across";
            EXPECT_NEAR(SpanInParent(*children[i], 0).end, 100, 1e-3f) << "expanded across";
        }
    }
}
