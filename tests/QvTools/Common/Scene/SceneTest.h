#pragma once
// Fixture of the scene-service tests: an assets folder whose build list is Launch (0), Level (1),
// Game (2), Extra (3); Launch holds one object with the components a test gives, the others are one
// empty object each. Start() opens build index 0 as rulo does at start-up.

#include <string>

#include "Engine/Platform/Runtime.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/SceneManager.h"
#include "QvTools/QvToolsTest.h"

class SceneTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        assets.Write("Scenes/BuildList.json", R"({"scenes": ["Launch", "Level", "Game", "Extra"]})");
        for (const char* name : {"Level", "Game", "Extra"})
            assets.Write(std::string("Scenes/") + name + ".scene.json", R"({"roots": [{"name": ")" + std::string(name) + R"(Root"}]})");
        WriteLaunch("[]");
    }

    /// Launch's one root, "Loader", with these components (a JSON array).
    void WriteLaunch(const std::string& components) {
        assets.Write("Scenes/Launch.scene.json", R"({"roots": [{"name": "Loader", "components": )" + components + "}]}");
    }

    static void Start() { Engine::Runtime::StartFirstScene(); }
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }

    AssetFolder assets;
};
