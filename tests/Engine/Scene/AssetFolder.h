#pragma once
// A fresh assets folder for one test: a temp folder named "Assets" that Resources uses while the
// object lives (so error lines read "Assets/Scenes/Game.scene.json: ..."), removed afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Engine/Scene/Resources.h"

class AssetFolder {
public:
    AssetFolder() {
        static int counter = 0;
        const std::string unique = "rulo-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        root = std::filesystem::temp_directory_path() / unique / "Assets";
        std::filesystem::create_directories(root);
        Engine::Resources::SetAssetsFolder(root.string());
    }
    ~AssetFolder() {
        Engine::Resources::SetAssetsFolder("");
        std::error_code ec;
        std::filesystem::remove_all(root.parent_path(), ec);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    /// Writes `text` to `relative` (folders made as needed).
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    /// What error lines call a file of this folder.
    static std::string Label(const std::string& relative) { return "Assets/" + relative; }

    std::filesystem::path root;
};
