/*
 * Drives scene creation, loading, unloading and teardown, and checks the resulting scene list,
 * hook calls and notices. Loads and async unloads are queued by the call and carried out at the
 * end of a frame, so tests make a request and then run Frames to see it take effect. Recorder
 * components log their hooks into the shared HookRecorder::calls, while the fixture's handlers log
 * scene events into notices; a test can clear or start these logs after its preparation so that
 * they hold just the part under test. Handlers refer to test or fixture data and are removed
 * before it goes away.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/HookRecorder.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"

using Engine::Scene;
using Engine::SceneObject;

namespace {

// Because the fixture shares its name with the class under test, test bodies write
// Engine::SceneManager in full or bring the name in with a using declaration of their own.
class SceneManager : public RecorderTest {
protected:
    /// A build of three scenes of recorders: Launch {L}, Game {G {G2}}, Extra {X}, and a listed
    /// scene "Ghost" with no file.
    void WriteBuild() {
        Engine::TypeRegistry::Register<HookRecorder>();
        // The place in this list is the build index: Launch 0, Game 1, Extra 2, Ghost 3. Tests
        // rely on Game being 1 and on the total of 4.
        assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch", "Game", "Extra", "Ghost"]})");
        const std::string recorder = R"("components": [{"type": "Tests.HookRecorder"}])";
        assets.Write("Scenes/Launch.scene.json", R"({"roots": [{"name": "L", )" + recorder + "}]}");
        assets.Write("Scenes/Game.scene.json",
                     R"({"roots": [{"name": "G", )" + recorder + R"(, "children": [{"name": "G2", )" + recorder + "}]}]}");
        assets.Write("Scenes/Extra.scene.json", R"({"roots": [{"name": "X", )" + recorder + "}]}");
    }

    /// Records the scene notices as "loaded <name> <mode>", "unloaded", "active <from> -> <to>".
    void RecordNotices() {
        // The order of the tokens is loaded, unloaded, active, and TearDown removes them by the
        // same positions.
        tokens = {Engine::SceneManager::sceneLoaded.Add([this](Scene scene, Engine::LoadSceneMode mode) {
                      notices.push_back("loaded " + scene.name() + (mode == Engine::LoadSceneMode::Single ? " Single" : " Additive"));
                  }),
                  Engine::SceneManager::sceneUnloaded.Add([this](Scene) { notices.push_back("unloaded"); }),
                  Engine::SceneManager::activeSceneChanged.Add(
                      [this](Scene from, Scene to) { notices.push_back("active " + from.name() + " -> " + to.name()); })};
    }

    // The handlers capture this, so they come off before the fixture is destroyed, and before the
    // base teardown. After a test that did not call RecordNotices the tokens still have their
    // initial values.
    void TearDown() override {
        Engine::SceneManager::sceneLoaded.Remove(tokens[0]);
        Engine::SceneManager::sceneUnloaded.Remove(tokens[1]);
        Engine::SceneManager::activeSceneChanged.Remove(tokens[2]);
        RecorderTest::TearDown();
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) names.push_back(Engine::SceneManager::GetSceneAt(i).name());
        return names;
    }

    AssetFolder assets;
    std::vector<std::string> notices;
    std::array<Engine::EventToken, 3> tokens{};
};

}  // namespace

TEST_F(SceneManager, ActiveSceneIsMadeOnFirstUseAndScenesKeepLoadOrder) {
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
    Scene untitled = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(untitled.name(), "Untitled");
    EXPECT_EQ(untitled.buildIndex(), -1);

    Scene game = Engine::SceneManager::CreateScene("Game");
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);
    EXPECT_TRUE(Engine::SceneManager::GetSceneAt(1) == game);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Game") == game);
    // With two scenes the valid indexes are 0 and 1; one past the end gives an invalid handle
    // instead of throwing.
    EXPECT_FALSE(Engine::SceneManager::GetSceneAt(2).IsValid());
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene() == untitled) << "a new scene does not take over";
    EXPECT_TRUE(Engine::SceneManager::SetActiveScene(game));
    EXPECT_TRUE(SceneObject::Create("Piece")->scene() == game);

    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(Engine::SceneManager::CreateScene("Game").IsValid());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a scene named 'Game' already exists"));
}

TEST_F(SceneManager, UnloadDestroysItsObjectsWithTheirHooks) {
    Scene game = Engine::SceneManager::CreateScene("Game");
    Engine::SceneManager::SetActiveScene(game);
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<HookRecorder>();
    Engine::Ref<SceneObject> ref = a;
    Engine::SceneManager::CreateScene("Next");

    EXPECT_TRUE(Engine::SceneManager::UnloadScene(game));

    EXPECT_FALSE(ref);
    // The handle outlives its scene and can still be asked: it reports invalid, an empty name and
    // no roots.
    EXPECT_FALSE(game.IsValid());
    EXPECT_EQ(game.name(), "");
    EXPECT_EQ(game.rootCount(), 0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(Engine::SceneManager::UnloadScene(game));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(SceneManager, MoveAndKeepTakeWholeTrees) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    Scene other = Engine::SceneManager::CreateScene("Other");

    Engine::Debug::ScopedCapture log;
    // Child is not a root, so it can't be moved alone; moving Root takes it along.
    EXPECT_FALSE(Engine::SceneManager::MoveGameObjectToScene(child, other));
    EXPECT_TRUE(Engine::SceneManager::MoveGameObjectToScene(root, other));
    EXPECT_TRUE(child->scene() == other);

    // Naming a child keeps its whole tree: the call goes up to Root, moves that, and warns about
    // it.
    Engine::SceneManager::DontDestroyOnLoad(child->transform());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "keeping 'Child' with its root 'Root'"));
    Scene keep = Engine::SceneManager::GetDontDestroyOnLoadScene();
    EXPECT_EQ(keep.name(), "DontDestroyOnLoad");
    EXPECT_TRUE(root->scene() == keep);
    EXPECT_TRUE(child->scene() == keep);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2) << "the keep scene is not counted";
    EXPECT_EQ(SceneObject::Find("Root/Child"), child) << "searches look into the keep scene";
}

TEST_F(SceneManager, DestroyAllScenesEndsEverythingIncludingWhatTeardownCreates) {
    // Taken before the first object is made, so an equal count at the end means that the kept,
    // ordinary and late objects were all freed.
    const auto live = Engine::Object::LiveCount();
    SceneObject* kept = SceneObject::Create("K");
    kept->AddComponent<HookRecorder>();
    Engine::SceneManager::DontDestroyOnLoad(kept);
    SceneObject::Create("A")->AddComponent<HookRecorder>();
    // Creates an object while the teardown is running. It has to be ended in the same call, which
    // is why its OnDestroy is expected last.
    HookRecorder::actions["A.OnDestroy"] = [](HookRecorder&) { SceneObject::Create("Late")->AddComponent<HookRecorder>(); };

    Engine::SceneManager::DestroyAllScenes();

    EXPECT_EQ(Engine::Object::LiveCount(), live);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
    EXPECT_FALSE(Engine::SceneManager::GetDontDestroyOnLoadScene().IsValid());
    const auto& calls = HookRecorder::calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "K.OnDestroy"), calls.end());
    EXPECT_EQ(calls.back(), "Late.OnDestroy");
}

TEST_F(SceneManager, SingleLoadReplacesEveryLoadedSceneButTheKeepScene) {
    WriteBuild();
    SceneObject* kept = SceneObject::Create("Kept");
    Engine::SceneManager::DontDestroyOnLoad(kept);
    Engine::Ref<SceneObject> old = SceneObject::Create("Old");
    old->AddComponent<HookRecorder>();
    Engine::SceneManager::CreateScene("Extra");
    HookRecorder::calls.clear();
    RecordNotices();

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Untitled", "Extra"})) << "nothing happens before frame step 10";
    Frames(1);

    EXPECT_EQ(Names(), (std::vector<std::string>{"Game"}));
    Scene game = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(game.name(), "Game");
    EXPECT_EQ(game.buildIndex(), 1);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByBuildIndex(1) == game);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept->scene() == Engine::SceneManager::GetDontDestroyOnLoadScene());
    // Old still gets its Start and Update, because the replacement waits for the end of the frame;
    // it is then torn down before the new scene's objects wake.
    EXPECT_EQ(HookRecorder::calls,
              (std::vector<std::string>{"Old.Start", "Old.Update", "Old.OnDisable", "Old.OnDestroy", "G.Awake", "G.OnEnable", "G2.Awake",
                                        "G2.OnEnable"}));
    // Two unloads, for Untitled and Extra. The double space comes from the empty name of the scene
    // changed from, which is already gone when the active notice is sent, and that notice precedes
    // the loaded one.
    EXPECT_EQ(notices, (std::vector<std::string>{"unloaded", "unloaded", "active  -> Game", "loaded Game Single"}));
}

TEST_F(SceneManager, LoadsHappenAtFrameStepTenAndStartFollowsNextFrame) {
    WriteBuild();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(1));
    // Starts as true so that false afterwards proves the routine ran and looked.
    bool loadedAtEndOfFrame = true;
    // The flag goes in as a parameter, not as a capture: the lambda is a temporary that is gone
    // after this statement, while the coroutine keeps its own copy of its parameters, here a
    // reference to the local flag.
    Engine::Routines::Start([](bool& seen) -> Engine::Routine {
        co_await Engine::EndOfFrame();
        seen = Engine::SceneManager::GetSceneByName("Game").IsValid();
    }(loadedAtEndOfFrame));
    int loadedInFrame = 0;
    auto token = Engine::SceneManager::sceneLoaded.Add([&loadedInFrame](Scene, Engine::LoadSceneMode) { loadedInFrame = Engine::Time::frameCount; });

    Frames(1);
    EXPECT_FALSE(loadedAtEndOfFrame) << "step 9 comes before the load";
    EXPECT_EQ(loadedInFrame, 1);
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"G.Awake", "G.OnEnable", "G2.Awake", "G2.OnEnable"}));
    Frames(1);
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"G.Awake", "G.OnEnable", "G2.Awake", "G2.OnEnable", "G.Start",
                                                             "G2.Start", "G.Update", "G2.Update"}));
    Engine::SceneManager::sceneLoaded.Remove(token);
}

TEST_F(SceneManager, AdditiveAsyncLoadSpreadsOverFramesAndCompletesOnce) {
    WriteBuild();
    Engine::SceneManager::LoadScene("Launch");
    Frames(1);
    RecordNotices();

    std::shared_ptr<Engine::AsyncOperation> op = Engine::SceneManager::LoadSceneAsync("Extra", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    int completed = 0;
    // Adds 100 if the operation is not yet done when notified, so a total of 1 means one call,
    // made after completion.
    op->completed.Add([&completed](Engine::AsyncOperation& done) { completed += done.isDone() ? 1 : 100; });
    int resumedIn = 0;
    Engine::Routines::Start([](std::shared_ptr<Engine::AsyncOperation> operation, int& frame) -> Engine::Routine {
        co_await operation;
        frame = Engine::Time::frameCount;
    }(op, resumedIn));
    EXPECT_FLOAT_EQ(op->progress(), 0);

    // Frame 2: the first half of the work, with the scene not yet visible by name. Launch took
    // frame 1, frame 3 completes the load, and the waiting routine goes on in frame 4.
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.5f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Extra").IsValid());
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Launch", "Extra"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Launch") << "an additive load leaves the active scene";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(resumedIn, 0) << "the routine resumes in the frame after";
    Frames(2);
    EXPECT_EQ(resumedIn, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"loaded Extra Additive"}));
}

TEST_F(SceneManager, UnloadAsyncEndsTheSceneAtFrameStepTen) {
    WriteBuild();
    Engine::SceneManager::LoadScene("Launch");
    // Both requests are carried out in the one frame below, in the order they were made. The other
    // way round, the single load would replace Extra.
    Engine::SceneManager::LoadScene("Extra", Engine::LoadSceneMode::Additive);
    Frames(1);
    Engine::Ref<SceneObject> x = Engine::SceneManager::GetSceneByName("Extra").GetRootGameObjects().at(0);
    RecordNotices();
    HookRecorder::calls.clear();

    auto op = Engine::SceneManager::UnloadSceneAsync("Extra");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(x);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(x);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Launch"}));
    // X is still started and updated in the frame of its unload, since the scene ends after the
    // updates.
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"L.Start", "X.Start", "L.Update", "X.Update", "X.OnDisable", "X.OnDestroy"}));
    EXPECT_EQ(notices, (std::vector<std::string>{"unloaded"}));
}

TEST_F(SceneManager, ScenesOutsideTheBuildFailWithAnErrorNamingThem) {
    WriteBuild();
    using Engine::SceneManager;
    // Each call is reduced to a bool, with a null operation counting as failure. Ghost differs
    // from the others: it is in the build list, but its scene file does not exist. A default Scene
    // has an empty name, hence the '' in the last text.
    const std::vector<std::pair<std::function<bool()>, std::string>> cases = {
        {[] { return SceneManager::LoadScene("Nope"); }, "SceneManager::LoadScene: scene 'Nope' is not in the build list (Assets/Scenes/BuildList.json)"},
        {[] { return SceneManager::LoadScene(9); }, "SceneManager::LoadScene: build index 9 is not in the build list (4 scenes in"},
        {[] { return SceneManager::LoadScene(-1); }, "build index -1 is not in the build list"},
        {[] { return SceneManager::LoadScene("Ghost"); }, "scene 'Ghost' has no file Assets/Scenes/Ghost.scene.json"},
        {[] { return SceneManager::LoadSceneAsync("Nope", Engine::LoadSceneMode::Additive) != nullptr; },
         "SceneManager::LoadSceneAsync: scene 'Nope' is not in the build list"},
        {[] { return SceneManager::LoadSceneAsync(7) != nullptr; }, "SceneManager::LoadSceneAsync: build index 7"},
        {[] { return SceneManager::UnloadSceneAsync("Nope") != nullptr; }, "SceneManager::UnloadSceneAsync: no loaded scene is named 'Nope'"},
        {[] { return SceneManager::UnloadSceneAsync(Scene()) != nullptr; }, "SceneManager::UnloadSceneAsync: the scene '' is not a loaded scene"},
    };
    for (const auto& [call, error] : cases) {
        Engine::Debug::ScopedCapture log;
        EXPECT_FALSE(call()) << error;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, error)) << error;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << error;
    }
    // Runs a frame so that a request queued in spite of its error would show up as a scene.
    Frames(1);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0) << "nothing was queued";
    EXPECT_EQ(Engine::SceneManager::sceneCountInBuildSettings(), 4);
}
