/*
 * Checks the panel that shows the previous and the current result and raises an event when the
 * current one is higher. The numbers appear at once, while the event waits two frames, so the
 * tests step frames one by one after ShowPanel.
 */
#include "QvSystem/Puzzle/Finished/FinishPuzzleInfoPanel.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "QvTools/QvToolsTest.h"

namespace {

using FinishPuzzleInfoPanel = QvToolsTest;

TEST_F(FinishPuzzleInfoPanel, ShowPanelWritesBothNumbersAndRaisesTheRecordTwoFramesLaterWhenBeaten) {
    struct Case {
        int his;
        int cur;
        int records;
    };
    // Equal, better and worse: only 11 against 10 counts as a record, so a tie raises nothing.
    for (const Case c : {Case{10, 10, 0}, Case{10, 11, 1}, Case{10, 9, 0}}) {
        SCOPED_TRACE(testing::Message() << c.his << " / " << c.cur);
        Engine::SceneObject* object = Engine::SceneObject::Create("Info");
        // Starts hidden so that the active state checked below must come from ShowPanel.
        object->SetActive(false);
        auto* info = object->AddComponent<QvPuzzle::FinishPuzzleInfoPanel>();
        info->txtHisData = Engine::SceneObject::Create("His")->AddComponent<Engine::Text>();
        info->txtCurData = Engine::SceneObject::Create("Cur")->AddComponent<Engine::Text>();
        int records = 0;
        info->onRecord.AddListener([&records] { ++records; });

        info->ShowPanel(c.his, c.cur);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(info->txtHisData->text(), std::to_string(c.his));
        EXPECT_EQ(info->txtCurData->text(), std::to_string(c.cur));
        Frames(1);
        EXPECT_EQ(records, 0);
        Frames(1);
        EXPECT_EQ(records, c.records);
        // Further frames must not raise the event again.
        Frames(3);
        EXPECT_EQ(records, c.records);
    }
}

TEST_F(FinishPuzzleInfoPanel, MissingTextIsSkipped) {
    auto* info = Engine::SceneObject::Create("Info")->AddComponent<QvPuzzle::FinishPuzzleInfoPanel>();
    // txtHisData stays unset; the current number must still be written.
    info->txtCurData = Engine::SceneObject::Create("Cur")->AddComponent<Engine::Text>();
    info->ShowPanel(3, 4);
    EXPECT_EQ(info->txtCurData->text(), "4");
}

}  // namespace
