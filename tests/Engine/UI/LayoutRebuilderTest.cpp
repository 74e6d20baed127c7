/*
 * Checks the order of the layout passes, which root a mark leads to, and the sizes that nested
 * groups end up with. Recorder components write each pass they get into a static list, which the
 * tests compare as one joined string. The later tests use the real groups and check the resulting
 * rects instead. Marks only queue work: nothing is laid out until RebuildPending runs, except
 * through the immediate rebuild, which takes its root directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectLayoutTest.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace {

class LayoutRebuilder : public RectLayoutTest {
protected:
    // Static because the recorders are components with no pointer to the fixture. It therefore
    // outlives a single test and has to be cleared in SetUp.
    static inline std::vector<std::string> calls;
    void SetUp() override {
        RectLayoutTest::SetUp();
        calls.clear();
    }

public:
    static void Record(const std::string& call) { calls.push_back(call); }
};

/// A group (or, with `self`, a self controller) that writes down each pass it gets.
class PassRecorder : public Engine::UIBehaviour, public Engine::ILayoutElement, public Engine::ILayoutGroup {
    ENGINE_TYPE(PassRecorder, "Tests.PassRecorder", Engine::UIBehaviour)
public:
    void CalculateLayoutInputHorizontal() override { Note("calcH"); }
    void CalculateLayoutInputVertical() override { Note("calcV"); }
    void SetLayoutHorizontal() override { Note("setH"); }
    void SetLayoutVertical() override { Note("setV"); }
    // All sizes are reported as unset, so the recorder takes part in the passes without asking for
    // space.
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    void Note(const char* pass) { LayoutRebuilder::Record(std::string(pass) + " " + name()); }
};

class SelfRecorder : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
    ENGINE_TYPE(SelfRecorder, "Tests.SelfRecorder", Engine::UIBehaviour)
public:
    void SetLayoutHorizontal() override { LayoutRebuilder::Record("selfH " + name()); }
    void SetLayoutVertical() override { LayoutRebuilder::Record("selfV " + name()); }
};

// The separator goes in front of an item once there is text before it, so the result has no
// trailing comma.
std::string Join(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& s : list) text += (text.empty() ? "" : ", ") + s;
    return text;
}

}  // namespace

TEST_F(LayoutRebuilder, FourPassesInputChildrenFirstLayoutParentsFirst) {
    Engine::RectTransform* root = MakeRect("Root");
    root->sceneObject()->AddComponent<PassRecorder>();
    // Added after the group recorder on purpose of order: the self controller still runs first, so
    // the sequence follows the kind of component and not the order of adding.
    root->sceneObject()->AddComponent<SelfRecorder>();
    Engine::RectTransform* inner = MakeRect("Inner", root);
    inner->sceneObject()->AddComponent<PassRecorder>();
    Engine::RectTransform* leaf = MakeRect("Leaf", inner);
    leaf->sceneObject()->AddComponent<PassRecorder>();
    MakeRect("Hidden", inner)->sceneObject()->SetActive(false);

    // Only the leaf is marked, but the groups above it make Root the place where the rebuild
    // starts.
    Engine::LayoutRebuilder::MarkLayoutForRebuild(leaf);
    Engine::LayoutRebuilder::RebuildPending();
    // The input passes go up from the children because a parent's needs depend on theirs; the
    // layout passes go down because a child's space depends on its parent. The horizontal axis is
    // finished before the vertical input starts, so a height can be worked out from a final width.
    EXPECT_EQ(Join(calls),
              "calcH Leaf, calcH Inner, calcH Root, selfH Root, setH Root, setH Inner, setH Leaf, "
              "calcV Leaf, calcV Inner, calcV Root, selfV Root, setV Root, setV Inner, setV Leaf");
}

TEST_F(LayoutRebuilder, MarksClimbToTheTopmostGroupAndQueueEachRootOnce) {
    Engine::RectTransform* top = MakeRect("Top");
    Engine::RectTransform* outer = MakeRect("Outer", top);
    outer->sceneObject()->AddComponent<PassRecorder>();
    Engine::RectTransform* middle = MakeRect("Middle", outer);
    middle->sceneObject()->AddComponent<PassRecorder>();
    Engine::RectTransform* leaf = MakeRect("Leaf", middle);
    Engine::RectTransform* loose = MakeRect("Loose", top);
    // Runs whatever the setup queued and then drops its record, so that the list below holds only
    // the passes caused by the three marks.
    Engine::LayoutRebuilder::RebuildPending();
    calls.clear();

    // The leaf has no group of its own, but its parent does. This mark and the next both climb to
    // Outer, which is still laid out only once. Loose sits under Top, which has no group, so its
    // mark leads to no pass.
    Engine::LayoutRebuilder::MarkLayoutForRebuild(leaf);
    Engine::LayoutRebuilder::MarkLayoutForRebuild(middle);
    Engine::LayoutRebuilder::MarkLayoutForRebuild(loose);
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_EQ(Join(calls),
              "calcH Middle, calcH Outer, setH Outer, setH Middle, calcV Middle, calcV Outer, setV Outer, setV Middle")
        << "Outer is the root; Loose has nothing to lay out";

    calls.clear();
    Engine::LayoutRebuilder::MarkLayoutForRebuild(leaf);
    // Destroying Top takes the queued Outer with it before the rebuild runs. The entry must be
    // skipped without touching the dead object and must still leave the queue.
    Engine::DestroyImmediate(top->sceneObject());
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_TRUE(calls.empty()) << "a destroyed root is skipped";
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending());
}

TEST_F(LayoutRebuilder, NestedGroupsSizeTheOuterFromTheInnerContent) {
    // A column of rows; each row holds items of a preferred size and reports what it needs.
    Engine::RectTransform* column = MakeRect("Column", nullptr, {300, 100});
    auto* columnGroup = column->sceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    columnGroup->SetChildForceExpandHeight(false);
    // The fitter replaces the column's starting height of 100 with the height its group prefers.
    column->sceneObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    Engine::RectTransform* rows[2];
    Engine::RectTransform* items[2][2];
    // A row needs the height of its tallest item, 60 and 25 here, and the column needs the sum of
    // its rows, 85. The second row therefore starts 60 below the top.
    const float heights[2][2] = {{40, 60}, {25, 10}};
    for (int r = 0; r < 2; ++r) {
        rows[r] = MakeRect("Row", column);
        rows[r]->sceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
        for (int i = 0; i < 2; ++i) {
            items[r][i] = MakeRect("Item", rows[r]);
            items[r][i]->sceneObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(heights[r][i]);
        }
    }
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_FLOAT_EQ(rows[0]->rect().height, 60);
    EXPECT_FLOAT_EQ(rows[1]->rect().height, 25);
    EXPECT_FLOAT_EQ(column->rect().height, 85);
    EXPECT_FLOAT_EQ(items[0][1]->rect().width, 150) << "rows fill the column's width, items share it";
    EXPECT_NEAR(SpanInParent(*rows[1], 1).start, 60, 1e-3f);

    // The mark climbs from the item through its row to the column. The second row grows from 25 to
    // 45, so the column becomes 60 + 45 = 105.
    items[1][1]->GetComponent<Engine::LayoutElement>()->SetPreferredHeight(45);
    ASSERT_TRUE(Engine::LayoutRebuilder::HasPending());
    Engine::LayoutRebuilder::RebuildPending();
    EXPECT_FLOAT_EQ(column->rect().height, 105);
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "a rebuild does not queue its own root again";
}

TEST_F(LayoutRebuilder, ForceRebuildLaysOutAtOnceFromTheGivenRect) {
    Engine::RectTransform* row = MakeRect("Row", nullptr, {200, 50});
    row->sceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    Engine::RectTransform* a = MakeRect("A", row);
    Engine::RectTransform* b = MakeRect("B", row);
    // No RebuildPending is needed. The two children share the row's 200 units, so each is 100 wide
    // and the second starts at 100.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(a->rect().width, 100);
    EXPECT_NEAR(SpanInParent(*b, 0).start, 100, 1e-3f);
    // A null rect is accepted and does nothing; the test only has to get past this call.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);
}
