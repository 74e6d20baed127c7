/*
 * Checks how a row shares its width among two children and where it puts them for each combination
 * of its flags. The group reads the children's minimum, preferred and flexible sizes, divides what
 * is left after padding and spacing, and writes the rects. A table of cases runs against one
 * shared row, so each case restores the state the previous one changed. A second test reads the
 * sizes the row reports for itself under its default flags.
 */
#include <gtest/gtest.h>

#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectLayoutTest.h"

using Engine::TextAnchor;

namespace {

class HorizontalLayoutGroup : public RectLayoutTest {
protected:
    /// A 300 x 100 row, padding 10 left and right, 5 top and bottom, spacing 10, holding A (width
    /// min 20 / preferred 40, height 30) and B (width 20 / 60, flexible 1, height 50), each 30 x 30
    /// by its own size.
    void SetUp() override {
        RectLayoutTest::SetUp();
        row = MakeRect("Row", nullptr, {300, 100});
        group = row->sceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        a = MakeChild("A", 20, 40, 0, 30);
        b = MakeChild("B", 20, 60, 1, 50);
    }

    Engine::RectTransform* MakeChild(const char* name, float minWidth, float preferredWidth, float flexibleWidth,
                                     float preferredHeight) {
        // The rect's own 30 x 30 matters when the group does not control that axis; otherwise the
        // layout element's sizes count.
        Engine::RectTransform* child = MakeRect(name, row, {30, 30});
        auto* element = child->sceneObject()->AddComponent<Engine::LayoutElement>();
        element->SetMinWidth(minWidth);
        element->SetPreferredWidth(preferredWidth);
        element->SetFlexibleWidth(flexibleWidth);
        element->SetPreferredHeight(preferredHeight);
        return child;
    }

    Engine::RectTransform* row = nullptr;
    Engine::HorizontalLayoutGroup* group = nullptr;
    Engine::RectTransform* a = nullptr;
    Engine::RectTransform* b = nullptr;
};

}  // namespace

TEST_F(HorizontalLayoutGroup, SizesAndPlacesChildrenPerItsFlags) {
    struct Case {
        const char* label;
        float width = 300;
        // With width control off, expanding enlarges the cells and not the children. In the
        // centred case the surplus is 280 - 70 = 210, so each cell is 30 + 105 = 135 wide, and A
        // sits in the middle of 10 to 145, at 62.5.
        bool controlWidth = true, controlHeight = true, expandWidth = false, expandHeight = false;
        // Scale 2 makes A count as 40 * 2 = 80 wide, from 10 to 90. In reverse, B starts at 10 and
        // A follows after it.
        bool scaleWidth = false, reverse = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        // Expected spans of A and B, horizontal from the left edge and vertical from the top.
        Span ax, bx, ay, by;
    };
    // At width 300, padding and spacing leave 270, which is 170 above the preferred 40 + 60. B
    // takes it all when it alone is flexible: 60 + 170 = 230. When both expand, each gets 85. At
    // width 100 only 70 is left, halfway between the minimum sum 40 and the preferred 100, so A
    // gets 30 and B 40.
    const Case cases[] = {
        {"surplus goes to the flexible child", 300, true, true, false, false, false, false, TextAnchor::UpperLeft,
         {10, 50}, {60, 290}, {5, 35}, {5, 55}},
        {"between min and preferred, each gets the same blend", 100, true, true, false, false, false, false,
         TextAnchor::UpperLeft, {10, 40}, {50, 90}, {5, 35}, {5, 55}},
        {"force expand shares the surplus evenly", 300, true, true, true, true, false, false, TextAnchor::UpperLeft,
         {10, 135}, {145, 290}, {5, 95}, {5, 95}},
        {"own sizes, aligned as a block", 300, false, false, false, false, false, false, TextAnchor::UpperRight,
         {220, 250}, {260, 290}, {5, 35}, {5, 35}},
        {"own sizes centred in expanded cells", 300, false, false, true, false, false, false, TextAnchor::MiddleCenter,
         {62.5f, 92.5f}, {207.5f, 237.5f}, {35, 65}, {35, 65}},
        {"centred controlled children", 300, true, true, false, false, false, false, TextAnchor::MiddleCenter,
         {10, 50}, {60, 290}, {35, 65}, {25, 75}},
        {"reverse arrangement", 300, true, true, false, false, false, true, TextAnchor::UpperLeft,
         {250, 290}, {10, 240}, {5, 35}, {5, 55}},
        {"child scale counts in the width", 300, true, true, false, false, true, false, TextAnchor::UpperLeft,
         {10, 90}, {100, 290}, {5, 35}, {5, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        row->SetSizeDelta({c.width, 100});
        group->SetChildControlWidth(c.controlWidth);
        group->SetChildControlHeight(c.controlHeight);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(c.expandHeight);
        group->SetChildScaleWidth(c.scaleWidth);
        group->SetReverseArrangement(c.reverse);
        group->SetChildAlignment(c.alignment);
        // Earlier cases with width or height control overwrote these sizes, and the "own sizes"
        // cases would otherwise measure those leftovers.
        a->SetSizeDelta({30, 30});
        b->SetSizeDelta({30, 30});
        // Only the scale case doubles A, and the others put it back to one.
        a->SetLocalScale(c.scaleWidth ? Engine::Vector3(2, 1, 1) : Engine::Vector3::one());
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);

        // The order must match the expected array below: A and B across, then A and B down.
        const Span spans[] = {SpanInParent(*a, 0), SpanInParent(*b, 0), SpanInParent(*a, 1), SpanInParent(*b, 1)};
        const Span expected[] = {c.ax, c.bx, c.ay, c.by};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(spans[i].start, expected[i].start, 1e-3f) << "span " << i;
            EXPECT_NEAR(spans[i].end, expected[i].end, 1e-3f) << "span " << i;
        }
    }
}

TEST_F(HorizontalLayoutGroup, ReportsTheSizesItsChildrenNeed) {
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 20 + 20 for the children, 10 of spacing and 20 of padding; the preferred width is 40 + 60 +
    // 30 = 130.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetMinWidth(row), 70);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(row), 130);
    // Expanding raises a flexible width to at least 1 and does not add to it: A's 0 becomes 1 and
    // B's 1 stays, which gives 2.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetFlexibleWidth(row), 2) << "both children expand by default";
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(row), 60) << "the tallest child plus padding";
}
