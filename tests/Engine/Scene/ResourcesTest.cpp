/*
 * Checks that assets are loaded by path once and shared afterwards, that failed loads give null
 * with one log line, and that templates stay outside the scenes until they are cloned. The fixture
 * writes a template and a settings asset into its asset folder before each test body, and the
 * tests then ask for them by path without the file extension. Loaded objects are remembered
 * between calls, so a test that needs a second read goes through UnloadAll or DestroyAllScenes
 * first. Hook calls gathered by the recorder component show when a template's components run.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/HookRecorder.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/LoaderTypes.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"

using Engine::LogType;
using Engine::SceneObject;
using LoaderTypes::Piece;
using LoaderTypes::Settings;

namespace {

// It has the same name as Engine::Resources, and inside the tests the plain name means this
// fixture, so the class under test has to be written with its namespace.
class Resources : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        // The files written below name component and asset types by string, so the types are
        // registered first, before a load has to look them up.
        LoaderTypes::Register();
        assets.Write("Resources/Cells/Cell.template.json",
                     R"({"components": [{"type": "Tests.Loader.Piece", "number": 4}, {"type": "Tests.HookRecorder"}],
                         "children": [{"name": "Child", "components": [{"type": "Tests.HookRecorder"}]}]})");
        assets.Write("Resources/Config/Rules.asset.json", R"({"type": "Tests.Loader.Settings", "lives": 5})");
    }

    AssetFolder assets;
};

}  // namespace

TEST_F(Resources, APathLoadsOnceAndLaterCallsGiveTheSameObject) {
    // A Ref rather than a raw pointer, because it turns empty once the object is destroyed, and
    // the test reads it again after UnloadAll.
    Engine::Ref<Settings> rules = Engine::Resources::Load<Settings>("Config/Rules");
    ASSERT_TRUE(rules);
    EXPECT_EQ(Engine::Resources::Load("Config/Rules"), rules.Get());
    EXPECT_EQ(Engine::Resources::Load<Settings>("Config/Rules"), rules.Get());
    SceneObject* cell = Engine::Resources::Load<SceneObject>("Cells/Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name, "Cell") << "a template's root is named after its file unless it says otherwise";
    EXPECT_EQ(Engine::Resources::Load<SceneObject>("Cells/Cell"), cell);
    EXPECT_EQ(Engine::Resources::Load<Piece>("Cells/Cell"), cell->GetComponent<Piece>()) << "a component type gives the root's component";
    EXPECT_EQ(Engine::Resources::PathOf(*cell), "Cells/Cell");

    Engine::Resources::UnloadAll();
    EXPECT_FALSE(rules) << "unloading frees the asset";
    Settings* again = Engine::Resources::Load<Settings>("Config/Rules");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lives, 5);
}

TEST_F(Resources, MissingPathsAndWrongTypesGiveNothingWithALine) {
    assets.Write("Resources/Sounds/beep.wav", "wav");
    struct Case {
        std::function<Engine::Object*()> load;
        LogType type;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[] { return Engine::Resources::Load("Config/Nope"); }, LogType::Warning, "Resources::Load: no resource 'Config/Nope' in Assets/Resources"},
        {[] { return Engine::Resources::Load("../Scenes/Game"); }, LogType::Warning, "'../Scenes/Game' is not a resource path"},
        {[] { return Engine::Resources::Load<Piece>("Config/Rules"); }, LogType::Error, "'Config/Rules' is a Tests.Loader.Settings, not a Tests.Loader.Piece"},
        {[] { return Engine::Resources::Load<Settings>("Cells/Cell"); }, LogType::Error, "'Cells/Cell' is a template, not a Tests.Loader.Settings"},
        {[] { return Engine::Resources::Load<LoaderTypes::Marker>("Cells/Cell"); }, LogType::Error,
         "'Cells/Cell' is a template with no Tests.Loader.Marker on its root"},
        {[] { return Engine::Resources::Load("Sounds/beep"); }, LogType::Error, "Assets/Resources/Sounds/beep.wav: not a readable WAV"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of 1 covers the lines of that load alone.
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(c.load(), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(c.type, c.text)) << c.text;
        EXPECT_EQ(log.records().size(), 1u) << c.text;
    }
    Engine::Debug::ScopedCapture log;
    // The first case already asked for this path, so this second request gives null again but logs
    // nothing.
    EXPECT_EQ(Engine::Resources::Load("Config/Nope"), nullptr);
    EXPECT_TRUE(log.records().empty()) << "a missing path warns once";
}

TEST_F(Resources, TemplatesLiveOutsideScenesAndWakeOnlyAsClones) {
    SceneObject* cell = Engine::Resources::Load<SceneObject>("Cells/Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(HookRecorder::calls.empty()) << "loading runs no hook";
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(cell->activeInHierarchy());
    EXPECT_TRUE(cell->scene() == Engine::Scene()) << "a template belongs to no scene";
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0) << "no scene was made for it";
    EXPECT_EQ(Engine::FindObjectOfType<HookRecorder>(true), nullptr);
    EXPECT_EQ(SceneObject::Find("Cell"), nullptr);

    SceneObject* clone = Engine::Instantiate(*cell);
    // Each object gets Awake and OnEnable as a pair, and the parent's pair comes before the
    // child's.
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"Cell(Clone).Awake", "Cell(Clone).OnEnable", "Child.Awake", "Child.OnEnable"}));
    EXPECT_TRUE(clone->scene() == Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(clone->GetComponent<Piece>()->number, 4);
    // The clone's root and its Child carry one recorder apiece, which makes 2; the template's pair
    // would raise it to 4.
    EXPECT_EQ(Engine::FindObjectsOfType<HookRecorder>(true).size(), 2u) << "the clone's, not the template's";

    Engine::SceneManager::DestroyAllScenes();
    EXPECT_EQ(HookRecorder::calls.back(), "Child.OnDestroy");
    SceneObject* reloaded = Engine::Resources::Load<SceneObject>("Cells/Cell");
    ASSERT_NE(reloaded, nullptr) << "a template ended with the scenes loads again";
    EXPECT_EQ(Engine::Resources::Load<SceneObject>("Cells/Cell"), reloaded);
}

TEST_F(Resources, AddedLoadersMakeAKindLoadable) {
    assets.Write("Resources/Notes/Intro.txt", "Welcome");
    {
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(Engine::Resources::Load("Notes/Intro"), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, "'Notes/Intro' is a text file"));
    }
    std::vector<std::string> seen;
    // The loader receives the file on disk and the resource path without its extension, and hands
    // over ownership of what it makes. It holds a reference to the local seen, so it must not stay
    // registered after this body.
    Engine::Resources::AddLoader(".txt", [&seen](const std::filesystem::path& file, const std::string& path) -> std::unique_ptr<Engine::Object> {
        seen.push_back(file.filename().string() + " as " + path);
        auto text = std::make_unique<Settings>();
        text->title = "loaded";
        return text;
    });
    Engine::Resources::UnloadAll();
    auto* intro = Engine::Resources::Load<Settings>("Notes/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->title, "loaded");
    // Answered from the object already loaded: seen keeps a single entry after two calls.
    EXPECT_EQ(Engine::Resources::Load("Notes/Intro"), intro);
    EXPECT_EQ(seen, (std::vector<std::string>{"Intro.txt as Notes/Intro"}));
    // Back to having no text loader, for the tests that follow.
    Engine::Resources::AddLoader(".txt", {});
}
