/*
 * Gives the harnesses a private folder tree and the calls that fill it and clear up after a load.
 * Boot must come first: it makes the folders and points the engine at them, after which Put writes
 * an input and LoadResource loads it. The folder paths are function statics, built on first use
 * and fixed for the life of the process.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "Engine/Platform/Application.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Script/RuloTypes.h"

namespace RuloFuzz {

namespace {

std::filesystem::path& Root() {
    // The process id keeps harnesses running side by side out of each other's files.
    static std::filesystem::path root = std::filesystem::temp_directory_path() / ("rulo-fuzz-" + std::to_string(::getpid()));
    return root;
}

void RemoveRoot() {
    std::error_code ec;
    std::filesystem::remove_all(Root(), ec);
}

}  // namespace

const std::filesystem::path& AssetsFolder() {
    static const std::filesystem::path folder = Root() / "Assets";
    return folder;
}

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = Root() / "Data";
    return folder;
}

void Boot() {
    static bool booted = false;
    if (booted) return;
    booted = true;
    std::filesystem::create_directories(AssetsFolder() / "Scenes");
    std::filesystem::create_directories(AssetsFolder() / "Resources");
    std::filesystem::create_directories(DataFolder());
    std::ofstream(AssetsFolder() / "Scenes/BuildList.json") << R"({"scenes": []})";
    // Root's static path already exists here, and exit work runs in reverse order, so RemoveRoot
    // still finds it alive.
    std::atexit(RemoveRoot);
    Rulo::RegisterTypes();
    Engine::Resources::SetAssetsFolder(AssetsFolder().string());
    Engine::Application::SetPersistentDataPath(DataFolder().string());
}

std::filesystem::path Put(const std::string& relative, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path file = AssetsFolder() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncates what an earlier input left; the stream closes on return, so a loader then reads
    // the whole file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

void LoadResource(const std::string& path) {
    Engine::Resources::Load(path);
    Engine::SceneManager::DestroyAllScenes();
    Engine::Resources::UnloadAll();
}

}  // namespace RuloFuzz
