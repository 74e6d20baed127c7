/*
 * Checks the asset check that loads a whole folder and reports what is broken in it. A small sound
 * folder is the baseline: it must give status 0, no errors and no scene left open. The failure
 * cases then add or replace one file in a fresh copy and expect status 1 with one error that names
 * the file and, inside valid JSON, the place. Those cases go through the launch arguments and
 * Runtime::Run, so the command-line route is covered as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/EngineTest.h"
#include "Engine/Platform/AssetCheck.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/LoaderTypes.h"
#include "Engine/Scene/SceneManager.h"

namespace {

class AssetCheck : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The files below name Tests.Loader types, which have to be registered before the check
        // can resolve them.
        LoaderTypes::Register();
    }

    /// A small sound build: two scenes, a template the game scene nests, a data asset, a README.
    static void WriteSound(const AssetFolder& assets) {
        assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch", "Game"]})");
        assets.Write("Scenes/Launch.scene.json", R"({"roots": [{"name": "Launch"}]})");
        assets.Write("Scenes/Game.scene.json", R"({"roots": [{"name": "Board", "children": [{"template": "Cells/Cell"}]}]})");
        assets.Write("Resources/Cells/Cell.template.json", R"({"components": [{"type": "Tests.Loader.Piece", "settings": {"asset": "Rules"}}]})");
        assets.Write("Resources/Rules.asset.json", R"({"type": "Tests.Loader.Settings", "lives": 2})");
        assets.Write("Resources/README.md", "Not an asset.");
    }
};

}  // namespace

TEST_F(AssetCheck, ASoundFolderPassesAndLeavesNothingLoaded) {
    AssetFolder assets;
    WriteSound(assets);
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Engine::AssetCheck::Run(assets.root.string()), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
}

TEST_F(AssetCheck, OneBadFileExitsNonZeroWithALineNamingIt) {
    struct Case {
        std::string file;
        std::string text;
        std::string error;
    };
    // The first case and the unused template show that files nothing refers to are checked too.
    // The text for hex.png ends after the path, leaving the decoder's wording open.
    const std::vector<Case> cases = {
        {"Scenes/Extra.scene.json", R"({"roots": [{"nmae": "Typo"}]})", "Assets/Scenes/Extra.scene.json: /roots/0/nmae: unknown key"},
        {"Scenes/Game.scene.json", R"({"roots": [)", "Assets/Scenes/Game.scene.json: invalid JSON"},
        {"Resources/Config/Bad.asset.json", R"({"type": "Tests.Nope"})", "Assets/Resources/Config/Bad.asset.json: /type: unknown type 'Tests.Nope'"},
        {"Resources/Unused.template.json", R"({"children": [{"template": "Gone"}]})",
         "Assets/Resources/Unused.template.json: /children/0/template: no resource 'Gone'"},
        {"Resources/Cells/Cell.asset.json", R"({"type": "Tests.Loader.Settings"})",
         "Assets/Resources/Cells/Cell.asset.json and Assets/Resources/Cells/Cell.template.json both give the resource 'Cells/Cell'"},
        {"Resources/Sprites/hex.png", "not a picture", "Assets/Resources/Sprites/hex.png: "},
        {"Scenes/BuildList.json", R"({"scenes": ["Launch", "Game", "Credits"]})",
         "Assets/Scenes/BuildList.json: /scenes/2: scene 'Credits' has no file Assets/Scenes/Credits.scene.json"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one bad file from adding errors to the next.
        AssetFolder assets;
        WriteSound(assets);
        assets.Write(c.file, c.text);
        Engine::Debug::ScopedCapture log;
        std::string error;
        auto settings = Engine::LaunchSettings::Parse({"--check-assets", "--assets", assets.root.string()}, error);
        ASSERT_TRUE(settings) << error;
        EXPECT_EQ(Engine::Runtime::Run(*settings), 1) << c.file;
        // Exactly one error: a single mistake must not set off further messages from files that
        // depend on the broken one.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.file;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error)) << c.error;
    }
}

TEST_F(AssetCheck, AMissingFolderFails) {
    // A folder that does not exist is reported through the same status as a bad file.
    EXPECT_EQ(Engine::AssetCheck::Run("/nonexistent/rulo-assets"), 1);
}
