// Scene files, built as rulo --check-assets builds them (nothing woken), then unloaded.

#include <optional>

#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::filesystem::path file = RuloFuzz::Put("Scenes/Fuzz.scene.json", {data, size});
    // Takes the file's label, so problems found while reading and building are gathered under one
    // name.
    Engine::ObjectFileErrors errors(Engine::Resources::Label(file));
    // An input that cannot be read as a document gives no value, and no scene is created for it.
    if (const std::optional<nlohmann::json> document = Engine::ObjectFile::Read(file, errors)) {
        const Engine::Scene scene = Engine::SceneManager::CreateScene("Fuzz");
        Engine::ObjectFile::BuildScene(*document, errors, scene);
        Engine::SceneManager::UnloadScene(scene);
    }
    // Runs for refused inputs as well, so neither scenes nor loaded resources carry over to the
    // next one.
    Engine::SceneManager::DestroyAllScenes();
    Engine::Resources::UnloadAll();
    return 0;
}
