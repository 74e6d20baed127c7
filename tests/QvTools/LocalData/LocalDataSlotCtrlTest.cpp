// Builds without the save tools (RULO_SAVE_TOOLS off) have none of this to test.
#if RULO_SAVE_TOOLS

#include "QvTools/LocalData/LocalDataSlotCtrl.h"

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "LocalDataTest.h"
#include "QvTools/LocalData/LocalDataSlot.h"
#include "QvTools/Tools/Extension/QvExtensionPack.h"

using namespace LocalDataTestRecords;
using Engine::PointerEventData;
using Engine::SceneObject;
using QvTool::LocalDataSlot;

namespace {

constexpr std::int64_t kMarch = 638450000000000000;

// Prepared slots 1 and 2.
std::string PreparedText() {
    // Slot 0 has a time here but no record, and it must not get a button.
    const std::string t = std::to_string(kMarch);
    return "{\"Test.ScoreData_1\": \"{\\\"LevelScore\\\":\\\"10\\\"}\","
           " \"Test.ScoreData_2\": \"{\\\"LevelScore\\\":\\\"20\\\"}\","
           " \"QvLocalTimeKey\": \"0:" + t + ",1:" + t + ",2:" + t + "\","
           " \"QvLocalDescKey\": \"{\\\"1\\\":\\\"first\\\",\\\"2\\\":\\\"second\\\"}\"}";
}

}  // namespace

// Tests the slot menu: the controller spawns a button for each slot its loader unpacks, and a
// click on a button loads that slot into the current records.
class LocalDataSlotCtrl : public SaveRecordTest {
protected:
    // A controller whose pool's template is a button with a label; set up when switched on.
    QvTool::LocalDataSlotCtrl* MakeCtrl() {
        SceneObject* root = SceneObject::Create("SlotMenu");
        // Kept inactive while it is put together. The controller sets itself up when switched on,
        // and by then it needs its loader and the pool's template.
        root->SetActive(false);
        auto* loader = root->AddComponent<QvTool::LocalDataLoader>();
        loader->gzipAssets = QvTool::QvExtension::Zip(PreparedText());
        auto* ctrl = root->AddComponent<QvTool::LocalDataSlotCtrl>();
        ctrl->loader = loader;
        SceneObject* button = SceneObject::Create("Slot");
        // Parented before its components are added, so they also sit under the inactive root.
        button->transform()->SetParent(root->transform(), false);
        auto* slot = button->AddComponent<LocalDataSlot>();
        slot->textInfo = button->AddComponent<Engine::Text>();
        ctrl->poolSlot.item01 = slot;
        root->SetActive(true);
        return ctrl;
    }

    static void Click(QvTool::_LocalDataSlot* button, PointerEventData::InputButton which) {
        PointerEventData data(nullptr);
        data.button = which;
        // Goes through ExecuteEvents to the click handler, so the handler itself has to tell the
        // mouse buttons apart by data.button.
        Engine::ExecuteEvents::Execute(button->sceneObject(), data, &Engine::IPointerClickHandler::OnPointerClick);
    }
};

TEST_F(LocalDataSlotCtrl, SetUpShowsOneButtonPerPreparedSlot) {
    QvTool::LocalDataSlotCtrl* ctrl = MakeCtrl();
    ASSERT_EQ(ctrl->poolSlot.CurSpawnCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The pool hands out the base type. The cast holds because the template given to it is a
        // LocalDataSlot.
        auto* button = static_cast<LocalDataSlot*>(ctrl->poolSlot.GetItemSafe(i));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->slotInfo);
        // Slot 0 is left out, so button 0 shows slot 1 and button 1 shows slot 2.
        EXPECT_EQ(button->slotInfo->slot, i + 1);
        EXPECT_EQ(button->textInfo->text(), button->slotInfo->GetInfoText());
    }
    // The first nine characters are "2", a line break, the six letters of "second" and another
    // line break. The date after them is left out of the comparison.
    EXPECT_EQ(static_cast<LocalDataSlot*>(ctrl->poolSlot.GetItemSafe(1))->textInfo->text().substr(0, 9), "2\nsecond\n");
}

TEST_F(LocalDataSlotCtrl, ALeftClickLoadsTheButtonsSlotOtherButtonsDoNothing) {
    ScoreData& score = ScoreData::instance();
    score.SetData(ED_Score::LevelScore, "5");
    QvTool::LocalDataSlotCtrl* ctrl = MakeCtrl();
    std::string order;
    ctrl->onBeforeLoad.AddListener([&] { order += "before:" + score.GetData(ED_Score::LevelScore) + " "; });
    ctrl->onAfterLoad.AddListener([&] { order += "after:" + score.GetData(ED_Score::LevelScore); });
    // Button 1 stands for slot 2, whose score of 20 is expected after the load.
    QvTool::_LocalDataSlot* second = ctrl->poolSlot.GetItemSafe(1);

    Click(second, PointerEventData::InputButton::Right);
    Click(second, PointerEventData::InputButton::Middle);
    EXPECT_EQ(order, "");
    EXPECT_EQ(score.GetData(ED_Score::LevelScore), "5");
    // A click that loads nothing must not mark the button as chosen either.
    EXPECT_FALSE(ctrl->CurChooseSlot);

    Click(second, PointerEventData::InputButton::Left);
    EXPECT_EQ(order, "before:5 after:20");
    EXPECT_EQ(ctrl->CurChooseSlot.Get(), second);
}

TEST_F(LocalDataSlotCtrl, AButtonWithoutASlotLoadsNothing) {
    ScoreData& score = ScoreData::instance();
    score.SetData(ED_Score::LevelScore, "5");
    // This button has neither a controller nor slot info, so the click has nothing to load and
    // must leave the score at 5.
    auto* loose = SceneObject::Create("Loose")->AddComponent<LocalDataSlot>();
    Click(loose, PointerEventData::InputButton::Left);
    EXPECT_EQ(score.GetData(ED_Score::LevelScore), "5");

    // Without a controller a slot still loads.
    QvTool::LocalDataSlotInfo info;
    info.slot = 3;
    // The class name carries no slot suffix, just as the loader delivers it.
    info.localClassInfo.push_back({"Test.ScoreData", "{\"LevelScore\":\"30\"}"});
    loose->Refresh(info);
    // The button has no label, so Refresh must take the slot info without a text to write to.
    EXPECT_EQ(loose->textInfo.Get(), nullptr);
    Click(loose, PointerEventData::InputButton::Left);
    EXPECT_EQ(score.GetData(ED_Score::LevelScore), "30");
}

#endif
