/*
 * Covers the scene service, which loads scenes additively, unloads them with a callback and makes
 * additively loaded scenes active. The service lives on an object in a scene of its own and holds
 * one subscription to SceneManager::sceneLoaded while it exists. Loads and unloads asked of it
 * finish in later frames, so the tests start an operation, step the frames and then look at
 * scenes, callbacks and log.
 */
#include "QvTools/Common/Scene/QvSceneManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/SceneManager.h"
#include "QvTools/Common/Scene/SceneTest.h"

using Engine::LogType;
using Engine::SceneManager;
using Service = QvTool::QvSceneManager;

namespace {

class QvSceneManager : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Start();
    }
};

}  // namespace

TEST_F(QvSceneManager, FirstAccessMovesTheServiceIntoASceneOfItsOwn) {
    Service* service = Service::instance();

    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Service::instance(), service);
    EXPECT_EQ(service->sceneObject()->name, "QvSceneManager");
    EXPECT_EQ(service->sceneObject()->scene().name(), "QvSceneManager");
    EXPECT_EQ(service->sceneObject()->scene().rootCount(), 1);
    EXPECT_EQ(ActiveScene(), "Launch") << "its scene does not take over";
    EXPECT_EQ(SceneManager::GetSceneByName("Launch").rootCount(), 1) << "nothing is left behind in the active scene";
}

TEST_F(QvSceneManager, AdditiveLoadReportsProgressThenCompletesOnceWithTheSceneActive) {
    std::vector<float> progress;
    // Each completion call stores the scene active at that moment, so a list of exactly one Extra
    // shows both that the callback came once and that the scene was already active.
    std::vector<std::string> activeAtCompletion;
    auto operation = Service::instance()->LoadSceneAdditiveAsync(
        "Extra", [&] { activeAtCompletion.push_back(ActiveScene()); }, [&](float p) { progress.push_back(p); });

    ASSERT_NE(operation, nullptr);
    ASSERT_EQ(progress.size(), 1u) << "the first report is made inside the call";
    EXPECT_EQ(progress[0], 0.0f);
    Frames(6);

    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(activeAtCompletion, std::vector<std::string>{"Extra"});
    EXPECT_EQ(ActiveScene(), "Extra");
    EXPECT_TRUE(SceneManager::GetSceneByName("Launch").IsValid()) << "an additive load keeps the other scenes";
    for (float p : progress) EXPECT_LT(p, 1.0f) << "progress stops once the operation is done";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(QvSceneManager, OnlyAdditiveLoadsBecomeActive) {
    // The service has to exist before the load, because creating it adds the sceneLoaded
    // subscription. The Ref turns false once the service is destroyed, which a raw pointer could
    // not show.
    Engine::Ref<Service> service = Service::instance();
    SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level") << "any additive load, not only the service's own";

    SceneManager::LoadScene("Game");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(service) << "a single load closes the service's scene too";
}

TEST_F(QvSceneManager, ASceneTheBuildLacksIsReportedAndNeverCompletes) {
    Engine::Debug::ScopedCapture log;
    int calls = 0;
    // Both callbacks raise one counter, so zero rules out a progress report as well as a
    // completion.
    auto operation = Service::instance()->LoadSceneAdditiveAsync("Nowhere", [&] { ++calls; }, [&](float) { ++calls; });
    Frames(3);

    EXPECT_EQ(operation, nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "'Nowhere'"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(QvSceneManager, UnloadSceneAsyncUnloadsThenCallsBack) {
    int calls = 0;
    Service::instance()->UnloadSceneAsync("Launch", [&] { ++calls; });
    // The call only starts the unload; Launch stays valid until a frame has run.
    EXPECT_TRUE(SceneManager::GetSceneByName("Launch").IsValid());
    Frames(1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Launch").IsValid());
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ActiveScene(), "QvSceneManager") << "the only scene left";
}

TEST_F(QvSceneManager, ItsOwnSceneCannotBeUnloaded) {
    Engine::Debug::ScopedCapture log;
    Engine::Ref<Service> service = Service::instance();
    int calls = 0;
    service->UnloadSceneAsync("QvSceneManager", [&] { ++calls; });
    Frames(3);

    EXPECT_TRUE(log.Contains(LogType::Error, "You can't unload QvSceneManager!!"));
    EXPECT_TRUE(service);
    EXPECT_TRUE(SceneManager::GetSceneByName("QvSceneManager").IsValid());
    EXPECT_EQ(calls, 0);

    service->UnloadSceneAsync("Level", [&] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0) << "a scene that is not loaded gives no callback";
    EXPECT_TRUE(log.Contains(LogType::Error, "'Level'"));
}

TEST_F(QvSceneManager, AServiceMadeAgainHasOneSubscription) {
    // The count is compared with its value before the first access, so other subscribers do not
    // matter.
    const std::size_t before = SceneManager::sceneLoaded.Count();
    Engine::Ref<Service> first = Service::instance();
    EXPECT_EQ(SceneManager::sceneLoaded.Count(), before + 1);

    // Its scene closed: the next access makes scene and service anew.
    SceneManager::UnloadScene(SceneManager::GetSceneByName("QvSceneManager"));
    ASSERT_FALSE(first);
    // The subscription has to go with the service; one left behind would make the count before + 2
    // after the next access.
    EXPECT_EQ(SceneManager::sceneLoaded.Count(), before);
    Engine::Ref<Service> second = Service::instance();
    EXPECT_EQ(SceneManager::sceneLoaded.Count(), before + 1);

    // Only its object destroyed: the service made next moves into the scene still loaded.
    Engine::Debug::ScopedCapture log;
    const int scenes = SceneManager::sceneCount();
    Engine::DestroyImmediate(second->sceneObject());
    Service* third = Service::instance();
    // An equal count shows that the loaded scene was used again and no second one was made.
    EXPECT_EQ(SceneManager::sceneCount(), scenes);
    EXPECT_EQ(third->sceneObject()->scene().name(), "QvSceneManager");
    EXPECT_EQ(SceneManager::sceneLoaded.Count(), before + 1);
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    SceneManager::LoadSceneAsync("Extra", Engine::LoadSceneMode::Additive);
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Extra");
}
