/*
 * Checks the singleton that makes its own object on first access: one object per service, named by
 * the full type name, and a new one once the old is gone. Service calls instance() from its own
 * Awake, so that access happens while the object is still being made.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

class Service : public QvTool::Singleton_Dynamic<Service> {
    ENGINE_TYPE(Service, "Tests.Service", QvTool::Singleton_Dynamic<Service>)
public:
    static inline int inits = 0;
    static inline bool keep = false;
    /// What instance() gave inside the service's own Awake.
    static inline Service* seenInAwake = nullptr;

    bool IsDontDestroy() override { return keep; }

protected:
    // Runs inside the instance() call that makes the service; it must get that same service back
    // and not start a second.
    void Awake() override { seenInAwake = instance(); }
    void Init() override { ++inits; }
};

class Singleton_Dynamic : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        Service::inits = 0;
        Service::keep = false;
        Service::seenInAwake = nullptr;
    }
};

}  // namespace

TEST_F(Singleton_Dynamic, FirstAccessMakesOneObjectNamedByTheFullName) {
    // Has to be set before the first access, which makes the object and settles its scene.
    Service::keep = true;
    Service* service = Service::instance();

    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Service::instance(), service);
    EXPECT_EQ(Service::seenInAwake, service) << "an access from its Awake returns the service being made";
    EXPECT_EQ(Service::inits, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(service->sceneObject()->name, "Tests.Service");
    EXPECT_TRUE(service->sceneObject()->activeSelf());
    EXPECT_EQ(service->sceneObject()->scene().name(), Engine::SceneManager::kDontDestroyOnLoadName);
}

TEST_F(Singleton_Dynamic, ServiceNotKeptIsMadeAgainAfterItsSceneUnloads) {
    Engine::Ref<Service> first = Service::instance();
    EXPECT_EQ(first->sceneObject()->scene().name(), "Untitled");

    Engine::SceneManager::UnloadScene(first->sceneObject()->scene());
    ASSERT_FALSE(first);
    Service* second = Service::instance();

    ASSERT_NE(second, nullptr);
    // Init runs for each service made: once for first, once for second.
    EXPECT_EQ(Service::inits, 2);
    EXPECT_EQ(Engine::FindObjectsOfType<Service>().size(), 1u);
}
