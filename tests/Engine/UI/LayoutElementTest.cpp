/*
 * Checks how layout sizes are chosen when one object has several layout elements, and when a
 * changed value queues a rebuild. The first test puts two elements on a fresh rect and reads the
 * result through LayoutUtility. The second watches the rebuild queue, which has to be emptied
 * before each check that expects it to be empty.
 */
#include <gtest/gtest.h>

#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectLayoutTest.h"

namespace {

// The fixture has the same name as the engine's component, so the tests write the engine types
// with their namespace.
class LayoutElement : public RectLayoutTest {};

}  // namespace

TEST_F(LayoutElement, TheHighestPriorityThatGivesAValueWins) {
    struct Case {
        const char* label;
        int priorityA;
        float preferredA, minA;
        int priorityB;
        float preferredB, minB;
        bool enabledB;
        float expectedPreferred, expectedMin;
    };
    // A value of -1 means unset. Each property is resolved by itself: in the third case B has the
    // higher priority but no preferred width, so A's 80 is used, while B's min of 30 still beats
    // A's 10. In the fourth case the preferred 20 is raised to the min of 60.
    const Case cases[] = {
        {"higher priority beats a larger value", 1, 80, -1, 2, 50, -1, true, 50, 0},
        {"equal priority takes the larger value", 1, 80, -1, 1, 50, -1, true, 80, 0},
        {"an unset value falls to the next priority", 1, 80, 10, 2, -1, 30, true, 80, 30},
        {"preferred is never below min", 1, 20, 60, 0, -1, -1, true, 60, 60},
        {"a disabled element does not count", 1, 80, -1, 2, 50, -1, false, 80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::RectTransform* rect = MakeRect("Item");
        auto* a = rect->sceneObject()->AddComponent<Engine::LayoutElement>();
        auto* b = rect->sceneObject()->AddComponent<Engine::LayoutElement>();
        a->SetLayoutPriority(c.priorityA);
        a->SetPreferredWidth(c.preferredA);
        a->SetMinWidth(c.minA);
        b->SetLayoutPriority(c.priorityB);
        b->SetPreferredWidth(c.preferredB);
        b->SetMinWidth(c.minB);
        b->SetEnabled(c.enabledB);
        EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(rect), c.expectedPreferred);
        EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetMinWidth(rect), c.expectedMin);
        Engine::ILayoutElement* source = nullptr;
        Engine::LayoutUtility::GetLayoutProperty(rect, [](const Engine::ILayoutElement& e) { return e.flexibleWidth(); },
                                                 0.0f, &source);
        EXPECT_EQ(source, nullptr) << "no element sets a flexible width: the default has no source";
    }
}

TEST_F(LayoutElement, ChangesMarkTheParentGroupOnlyWhenTheValueChanges) {
    Engine::RectTransform* row = MakeRect("Row");
    // Without forced expansion the item gets its preferred 40 and is not stretched over the row's
    // 100.
    row->sceneObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    Engine::RectTransform* item = MakeRect("Item", row);
    auto* element = item->sceneObject()->AddComponent<Engine::LayoutElement>();
    Engine::RectTransform* loose = MakeRect("Loose");
    auto* looseElement = loose->sceneObject()->AddComponent<Engine::LayoutElement>();
    // Building the tree leaves marks in the queue; they are worked off here so that the checks
    // below see only their own change.
    Engine::LayoutRebuilder::RebuildPending();

    // A new element already holds -1, so this sets nothing new.
    element->SetPreferredWidth(-1);
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "unchanged";
    element->SetPreferredWidth(40);
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending());
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_FLOAT_EQ(item->rect().width, 40);

    looseElement->SetPreferredWidth(40);
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "no group lays it out";
}
