/*
 * Checks how the scene list of an assets folder turns into names, indexes and paths. The list is
 * read on the first query and then kept, so errors are logged once and later edits of the file
 * stay unseen until Reload or a new folder. The tests write the list first and query afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/BuildList.h"

using Engine::BuildList;

TEST(BuildList, ReadsNamesInIndexOrderAndKeepsTheIndexOfABadEntry) {
    struct Case {
        const char* text;  ///< nullptr: no list file
        std::vector<std::string> names;
        std::vector<std::string> errors;
    };
    const std::string file = AssetFolder::Label("Scenes/BuildList.json") + ": ";
    // A bad entry yields an empty name but keeps its slot. In the last case indexes 1, 2 and 3 are
    // a number, a repeat and an empty string, so "Game" stays at index 4 and later scenes do not
    // shift.
    const std::vector<Case> cases = {
        {R"({"scenes": ["Launch", "Game"]})", {"Launch", "Game"}, {}},
        {nullptr, {}, {file + "cannot be read"}},
        {R"({"scenes": ["Launch", "Game")", {}, {file + "invalid JSON: parse error at line 1"}},
        {R"(["Launch"])", {}, {file + "/: expected an object {\"scenes\": [...]}, got array"}},
        {R"({"scenes": ["Launch", 3, "Launch", "", "Game"], "start": 0})", {"Launch", "", "", "", "Game"},
         {file + "/start: unknown key", file + "/scenes/1: expected a string, got number",
          file + "/scenes/2: 'Launch' is listed twice; the first index counts", file + "/scenes/3: a scene name cannot be empty"}},
    };
    for (const Case& c : cases) {
        AssetFolder assets;
        if (c.text) assets.Write("Scenes/BuildList.json", c.text);
        // The capture has to start before the first count(), because that call reads the file and
        // logs its errors.
        Engine::Debug::ScopedCapture log;
        std::vector<std::string> names;
        for (int i = 0; i < BuildList::count(); ++i) names.push_back(BuildList::NameAt(i));
        EXPECT_EQ(names, c.names) << (c.text ? c.text : "no file");
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors.size()) << (c.text ? c.text : "no file");
        for (const std::string& error : c.errors) EXPECT_TRUE(log.Contains(Engine::LogType::Error, error)) << error;
        BuildList::count();
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors.size()) << "the list is read once per folder";
    }
}

TEST(BuildList, FindsIndexesAndSceneFiles) {
    AssetFolder assets;
    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch", "Game"]})");
    EXPECT_EQ(BuildList::IndexOf("Game"), 1);
    EXPECT_EQ(BuildList::IndexOf("Nope"), -1);
    EXPECT_EQ(BuildList::IndexOf(""), -1);
    EXPECT_EQ(BuildList::NameAt(2), "");
    EXPECT_EQ(BuildList::NameAt(-1), "");
    // The path is put together from the name alone; no Game.scene.json exists in this folder.
    EXPECT_EQ(BuildList::ScenePath("Game"), assets.root / "Scenes" / "Game.scene.json");

    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Game"]})");
    EXPECT_EQ(BuildList::IndexOf("Game"), 1) << "read once per folder";
    BuildList::Reload();
    EXPECT_EQ(BuildList::IndexOf("Game"), 0);
}
