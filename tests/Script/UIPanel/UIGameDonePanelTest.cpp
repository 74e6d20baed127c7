/*
 * Loses a game through the menu, then reads what the game-done panel writes into its texts and
 * merge rows. The panel is filled in two ways: by activation, from the results kept of the last
 * game, and by a direct Init call with given values.
 */
#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Script/Flow/AppTest.h"
#include "Script/UIPanel/UIGameDonePanel.h"

namespace {

class UIGameDone : public AppTest {
protected:
    // Stays inactive until the test shows it, because activation fills the texts and rows and
    // needs them all in place.
    Rulo::UIGameDonePanel* MakePanel() {
        Engine::SceneObject* object = Engine::SceneObject::Create("GameDone");
        object->SetActive(false);
        auto* panel = object->AddComponent<Rulo::UIGameDonePanel>();
        panel->txtCurScore = Engine::SceneObject::Create("Score")->AddComponent<Engine::Text>();
        panel->txtHightScore = Engine::SceneObject::Create("Best")->AddComponent<Engine::Text>();
        panel->goHightScore = Engine::SceneObject::Create("NewBest");
        Engine::SceneObject* row = Engine::SceneObject::Create("Row");
        row->transform()->SetParent(object->transform(), false);
        auto* info = row->AddComponent<Rulo::RuloMergeInfo>();
        for (auto [text, name] : {std::pair{&info->txtNum, "Num"}, std::pair{&info->txtMerge, "Merge"}}) {
            Engine::SceneObject* child = Engine::SceneObject::Create(name);
            child->transform()->SetParent(row->transform(), false);
            *text = child->AddComponent<Engine::Text>();
        }
        // One hand-built row is enough; the pool supplies the others when the panel asks for more.
        panel->poolMergeInfo.item01 = info;
        return panel;
    }
    /// "number:count" of each active row.
    static std::vector<std::string> Rows(Rulo::UIGameDonePanel* panel) {
        std::vector<std::string> rows;
        for (int i = 0; i < panel->poolMergeInfo.Count(); ++i) {
            Rulo::RuloMergeInfo* row = panel->poolMergeInfo.GetItemSafe(i);
            // Rows from an earlier, longer fill stay in the pool switched off, so they are
            // skipped.
            if (row->sceneObject()->activeSelf()) rows.push_back(row->txtNum->text() + ":" + row->txtMerge->text());
        }
        return rows;
    }
};

TEST_F(UIGameDone, ShowingItFillsTheLastGamesScoreBestAndRows) {
    Menu* menu = MakeMenu();
    // A best of 25 above the score of 20 keeps the new-best mark hidden.
    Ctrl::HighestScore(25);
    menu->OnClickPlay();
    Ctrl::CurScore(20);
    Ctrl::Data().AddLevelMergeInfo(3, 4);
    Ctrl::Data().AddLevelMergeInfo(9, 2);
    FillAndSpawn();
    Run(0.3);
    ASSERT_TRUE(Ctrl::Data().LevelMergeInfo().empty()) << "the menu forgot the game";

    Rulo::UIGameDonePanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    EXPECT_EQ(panel->txtCurScore->text(), "20");
    EXPECT_EQ(panel->txtHightScore->text(), "25");
    EXPECT_FALSE(panel->goHightScore->activeSelf());
    // In show-all mode the rows are the numbers 1 to 8 with zeros included, so the entry for 9 has
    // no row.
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"1:0", "2:0", "3:4", "4:0", "5:0", "6:0", "7:0", "8:0"}));

    panel->isShowAllMerge = false;
    panel->Init(true, 31, {{9, 2}, {3, 4}});
    EXPECT_TRUE(panel->goHightScore->activeSelf());
    EXPECT_EQ(panel->txtCurScore->text(), "31");
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"9:2", "3:4"})) << "one row per entry, in its order";
}

}  // namespace
