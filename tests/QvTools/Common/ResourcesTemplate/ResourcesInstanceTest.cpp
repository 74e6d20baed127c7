/*
 * Checks a singleton base class whose instance is found in the scene or, failing that, made from a
 * template. The template is looked up in two steps: a registry template maps the type name to a
 * path, and the file at that path must carry the component. The fixture writes the registry, and
 * the tests add the Director template as needed. Instance, cached template and loaded resources
 * outlive a single call, so a test that changes files or starts over has to unload or destroy them
 * first.
 */
#include "QvTools/Common/ResourcesTemplate/ResourcesInstance.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Engine::SceneObject;

namespace {

// Smallest possible singleton of this kind. The count of OnInit calls lets the tests tell a
// missing setup from a repeated one.
class Director : public QvTool::ResourcesInstance<Director> {
    ENGINE_TYPE(Director, "Tests.Director", QvTool::ResourcesInstance<Director>)
public:
    int onInits = 0;

    void OnInit() override { ++onInits; }
};

class ResourcesInstance : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // Templates name their components by type string, so Director must be registered before a
        // file with "Tests.Director" is loaded.
        Engine::TypeRegistry::Register<Director>();
        assets.Write("Resources/QvPrefab/ResourcesManager.template.json",
                     R"({"components": [{"type": "QvTool.ResourcesManager",
                                         "templates": [{"name": "Tests.Director", "path": "Managers/Director"}]}]})");
    }

    // Writes the file that the registry entry points to. The active flag decides whether an
    // instance made from it wakes at once or stays asleep.
    void WriteTemplate(bool active) {
        assets.Write("Resources/Managers/Director.template.json",
                     std::string(R"({"active": )") + (active ? "true" : "false") + R"(, "components": [{"type": "Tests.Director"}]})");
    }

    AssetFolder assets;
};

}  // namespace

TEST_F(ResourcesInstance, AnInstanceMadeFromTheTemplateGetsOnInitOnce) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active template" : "inactive template");
        WriteTemplate(active);
        // The second pass rewrites the same path, so the template loaded by the first has to be
        // dropped or the inactive case would never be read.
        Engine::Resources::UnloadAll();

        Director* made = Director::instance();

        ASSERT_NE(made, nullptr);
        // Holds for the inactive template too, whose instance has not woken: the access itself
        // must see to the setup.
        EXPECT_EQ(made->onInits, 1);
        EXPECT_EQ(made->sceneObject()->name, "Director(Clone)");
        EXPECT_TRUE(made->sceneObject()->scene().IsValid()) << "a root of the active scene, not the template";
        EXPECT_EQ(made->sceneObject()->activeSelf(), active);
        EXPECT_EQ(Director::instance(), made);
        EXPECT_EQ(Director::templateInstance()->onInits, 0) << "the template itself never wakes";

        Engine::Debug::ScopedCapture log;
        // For the inactive case this is the first wake. It must neither run OnInit again nor
        // report the instance as a duplicate of itself.
        made->sceneObject()->SetActive(true);
        EXPECT_EQ(made->onInits, 1) << "waking later sets it up no more";
        EXPECT_EQ(log.Count(LogType::Error), 0u);
        // Removes the instance, which the next pass would otherwise find instead of making its
        // own.
        Engine::SceneManager::DestroyAllScenes();
    }
}

TEST_F(ResourcesInstance, AnInstanceFoundInTheSceneGetsOnInitOnce) {
    // A usable template is present on purpose, so an instance wrongly made from it would show up
    // in the count below.
    WriteTemplate(true);
    Director* placed = SceneObject::Create("Placed")->AddComponent<Director>();

    EXPECT_EQ(Director::instance(), placed);
    EXPECT_EQ(placed->onInits, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<Director>().size(), 1u) << "nothing made from the template";
}

TEST_F(ResourcesInstance, ADestroyedInstanceIsMadeAgainOnTheNextAccess) {
    WriteTemplate(true);
    // The reference turns empty when its object is destroyed, which tells the old instance from
    // the new one even if the address were reused.
    Engine::Ref<Director> first = Director::instance();
    Engine::DestroyImmediate(first->sceneObject());

    Director* second = Director::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->onInits, 1);
}

// Each case breaks the lookup one step later: no registry, a registry without an entry, an entry
// without a file, and a file without the component. The logged line shows how far it got, ending
// in the type name, an empty path or the registered path. Only the last case is a plain log and
// not an error.
TEST_F(ResourcesInstance, WithoutATemplateThereIsNoInstance) {
    const struct {
        const char* registry;  ///< the registry template; nullptr: no registry
        const char* tmpl;      ///< the file at Managers/Director, nullptr: none
        LogType type;
        const char* line;
    } cases[] = {
        {nullptr, nullptr, LogType::Error, "go is null  Tests.Director"},
        {R"({"components": [{"type": "QvTool.ResourcesManager"}]})", nullptr, LogType::Error, "go is null  "},
        {R"({"components": [{"type": "QvTool.ResourcesManager", "templates": [{"name": "Tests.Director", "path": "Managers/Director"}]}]})",
         nullptr, LogType::Error, "go is null  Managers/Director"},
        {R"({"components": [{"type": "QvTool.ResourcesManager", "templates": [{"name": "Tests.Director", "path": "Managers/Director"}]}]})",
         R"({"name": "Empty"})", LogType::Log, "prefab is null path Managers/Director"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new folder for each case, since the one filled in SetUp already holds a registry that
        // the first case must not see.
        AssetFolder folder;
        if (c.registry) folder.Write("Resources/QvPrefab/ResourcesManager.template.json", c.registry);
        if (c.tmpl) folder.Write("Resources/Managers/Director.template.json", c.tmpl);
        Engine::Debug::ScopedCapture log;

        EXPECT_EQ(Director::instance(), nullptr);

        // One failed access logs one line, so a failing step must not let later steps report as
        // well.
        ASSERT_EQ(log.records().size(), 1u);
        EXPECT_EQ(log.records()[0].type, c.type);
        EXPECT_EQ(log.records()[0].text, c.line);
    }
}

// The first instance claims the place as it wakes. A later one is not destroyed: its whole object
// is switched off, it gets no OnInit, and the error carries that object as context.
TEST_F(ResourcesInstance, ASecondInstanceIsReportedAndSwitchedOff) {
    Director* first = SceneObject::Create("First")->AddComponent<Director>();
    Engine::Debug::ScopedCapture log;
    SceneObject* duplicate = SceneObject::Create("Second");
    Director* second = duplicate->AddComponent<Director>();

    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].type, LogType::Error);
    EXPECT_EQ(log.records()[0].text, " multi-singleton in scene!!! ");
    EXPECT_TRUE(log.records()[0].context == duplicate);
    EXPECT_FALSE(duplicate->activeSelf());
    EXPECT_EQ(second->onInits, 0);
    EXPECT_EQ(Director::instance(), first);
}

TEST_F(ResourcesInstance, TemplateInstanceIsCachedOnceFound) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Director::templateInstance(), nullptr);
    // A failed lookup is not remembered, so this second read logs its own error and a template
    // added later can still be found.
    EXPECT_EQ(Director::templateInstance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2u) << "every read tries again while nothing loads";
    EXPECT_TRUE(log.Contains(LogType::Error, "go is null  Managers/Director"));

    WriteTemplate(true);
    // Makes the next load look at the folder again, now that the file is there.
    Engine::Resources::UnloadAll();
    Director* cached = Director::templateInstance();
    ASSERT_NE(cached, nullptr);
    // The same pointer as a direct load, so this is the template itself and not a copy in the
    // scene.
    EXPECT_EQ(cached, Engine::Resources::Load<Director>("Managers/Director"));
    EXPECT_EQ(Director::templateInstance(), cached);
    EXPECT_EQ(Director::GetTemplate(), cached);
}
