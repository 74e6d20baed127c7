/*
 * Checks looking up a path by key and adding an item in the registry that is read from a template
 * file. The tests write that file into an assets folder first and then use the static calls, which
 * work on one shared instance. Without the file there is no instance, and both lookup and adding
 * must cope with that quietly.
 */
#include "QvTools/Common/ResourcesTemplate/ResourcesManager.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/AssetFolder.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Registry = QvTool::ResourcesManager;

namespace {

class ResourcesManager : public QvToolsTest {
protected:
    static constexpr const char* kFile = "Resources/QvPrefab/ResourcesManager.template.json";

    /// A registry template with these items (a JSON array).
    static std::string RegistryFile(const std::string& templates) {
        return R"({"components": [{"type": "QvTool.ResourcesManager", "templates": )" + templates + "}]}";
    }

    AssetFolder assets;
};

}  // namespace

TEST_F(ResourcesManager, GetPathReadsTheRegistryOrFallsBackToTheKey) {
    const std::string items =
        R"([{"name": "Rulo.Demo", "path": "Managers/Demo"}, {"name": "Rulo.Demo", "path": "Managers/Other"},
            {"name": "Rulo.Unset"}])";
    // Of two items with one name the first gives the path, so Rulo.Demo gives Managers/Demo and
    // not Managers/Other. Names match by case. The key itself comes back only when there is no
    // registry at all; a key not listed, or listed without a path, gives an empty string.
    const struct {
        std::optional<std::string> registry;  ///< the template file; none: no registry
        const char* key;
        const char* path;
    } cases[] = {
        {std::nullopt, "Rulo.Demo", "Rulo.Demo"},
        {RegistryFile(items), "Rulo.Demo", "Managers/Demo"},
        {RegistryFile(items), "rulo.demo", ""},
        {RegistryFile(items), "Rulo.Unset", ""},
        {R"({"components": []})", "Rulo.Demo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registry.value_or("no registry") + " / " + c.key);
        AssetFolder folder;
        if (c.registry) folder.Write(kFile, *c.registry);
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(Registry::GetPath(c.key), c.path);
        EXPECT_TRUE(log.records().empty());
    }
}

TEST_F(ResourcesManager, AddItemChangesTheLoadedRegistry) {
    assets.Write(kFile, RegistryFile(R"([{"name": "Rulo.Demo", "path": "Managers/Demo"}])"));
    Engine::Debug::ScopedCapture log;

    Registry::AddItem("Rulo.Extra", "Managers/Extra");
    Registry::AddItem("Rulo.Demo", "Managers/Moved");

    EXPECT_TRUE(log.Contains(LogType::Log, "add key Rulo.Extra \npath:Managers/Extra"));
    EXPECT_EQ(Registry::GetPath("Rulo.Extra"), "Managers/Extra");
    EXPECT_EQ(Registry::GetPath("Rulo.Demo"), "Managers/Moved") << "a listed key is updated, not listed twice";
    ASSERT_NE(Registry::instance(), nullptr);
    // One item from the file plus Rulo.Extra makes two; a second entry for Rulo.Demo would make
    // three.
    EXPECT_EQ(Registry::instance()->templates.size(), 2u);
    EXPECT_TRUE(Registry::instance()->ContainsKey("Rulo.Extra"));
    EXPECT_EQ(Registry::instance()->GetTemplateItem("Rulo.Missing"), nullptr);
}

TEST_F(ResourcesManager, WithoutARegistryAddItemDoesNothing) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Registry::instance(), nullptr);
    Registry::AddItem("Rulo.Extra", "Managers/Extra");
    EXPECT_TRUE(log.records().empty());
    // The call above made no registry, so the lookup still falls back to the key.
    EXPECT_EQ(Registry::GetPath("Rulo.Extra"), "Rulo.Extra");
}
