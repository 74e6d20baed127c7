// Object files cloned: a template read from the input, then instantiated into a scene, which
// copies every field and remaps the references that point inside the tree.

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    RuloFuzz::Put("Resources/Fuzz/objectfile.template.json", {data, size});
    if (auto* root = Engine::Resources::Load<Engine::SceneObject>("Fuzz/objectfile")) {
        const Engine::Scene scene = Engine::SceneManager::CreateScene("Fuzz");
        Engine::SceneManager::SetActiveScene(scene);
        Engine::Instantiate(*root);
    }
    Engine::SceneManager::DestroyAllScenes();
    Engine::Resources::UnloadAll();
    return 0;
}
