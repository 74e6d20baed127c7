/*
 * Run walks the assets folder in sorted order, loads each file according to its kind and lets the
 * log decide the outcome: a handler on Application::logMessageReceived counts error lines, and
 * that count sets the exit code. Loaders and checks therefore report a fault by logging it, not by
 * returning it. Resources that load go on to the checks registered through AddCheck. The assets
 * folder has to be set before anything else, because the build list and the resource paths depend
 * on it.
 */
#include "Engine/Platform/AssetCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Script/InputScript.h"
#include "Engine/Scene/BuildList.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine::AssetCheck {
namespace {

namespace fs = std::filesystem;

// The list is built on first use, so a check can be added from any start-up code, whatever the
// order.
std::vector<std::pair<const TypeInfo*, Check>>& Checks() {
    static std::vector<std::pair<const TypeInfo*, Check>> checks;
    return checks;
}

// There is no stop at the first match: a resource gets the check of its own type and those of its
// base types, in the order they were added.
void RunChecks(const Object& resource) {
    for (const auto& entry : Checks())
        if (resource.GetType().IsSubclassOf(*entry.first)) SafeCall([&] { entry.second(resource); }, &resource);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code overloads keep a bad folder from throwing: the walk just ends, with the files
    // found so far.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Sorted, so that reports come in the same order on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

void CheckScene(const fs::path& file) {
    const std::string label = Resources::Label(file);
    ObjectFileErrors errors(label);
    // A file that cannot be read returns before a scene exists, so nothing needs unloading.
    const std::optional<nlohmann::json> document = ObjectFile::Read(file, errors);
    if (!document) return;
    const Scene scene = SceneManager::CreateScene(label);
    ObjectFile::BuildScene(*document, errors, scene);
    SceneManager::UnloadScene(scene);
}

void CheckBuildList() {
    // Read again here, since Run has just chosen the assets folder.
    BuildList::Reload();
    for (int i = 0; i < BuildList::count(); ++i) {
        const std::string& name = BuildList::NameAt(i);
        std::error_code ec;
        // An empty name is passed over; a path whose status cannot be read counts as missing.
        if (!name.empty() && !fs::is_regular_file(BuildList::ScenePath(name), ec))
            Debug::LogError(Resources::Label(BuildList::ListPath()) + ": /scenes/" + std::to_string(i) + ": scene '" + name +
                            "' has no file " + Resources::Label(BuildList::ScenePath(name)));
    }
}

}  // namespace

void AddCheck(const TypeInfo& type, Check check) {
    // Types are matched by address, and the address is stored, so a TypeInfo must outlive the
    // list.
    for (auto& [known, existing] : Checks())
        if (known == &type) {
            existing = std::move(check);
            return;
        }
    Checks().emplace_back(&type, std::move(check));
}

int Run(const std::string& commandLineDir) {
    Resources::SetAssetsFolder(commandLineDir);
    const fs::path folder(Resources::assetsFolder());
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "check-assets: there is no assets folder at %s\n", folder.string().c_str());
        return 1;
    }

    int errors = 0;
    // Attached before the first check so that no error is missed; warnings and plain messages do
    // not count.
    const EventToken token = Application::logMessageReceived.Add([&errors](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) ++errors;
    });

    CheckBuildList();
    // Starts at 1 for the build list: three assets and a README make 4 files.
    int checked = 1;
    const fs::path scenes = folder / "Scenes";
    std::map<std::string, fs::path> resources;
    for (const fs::path& file : FilesUnder(folder)) {
        std::string path;
        const std::string name = file.filename().string();
        // Only files directly in Scenes count as scenes; one in a subfolder falls through to the
        // tests below.
        if (file.parent_path() == scenes && name.ends_with(".scene.json")) {
            CheckScene(file);
        } else if (name.ends_with(".script")) {
            InputScript::Load(file.string());
        } else if (Resources::ResourcePathOf(file, path)) {
            // Keeps the first file seen for each resource path. A second one is reported against
            // it and not loaded, but still counts as checked.
            auto [it, added] = resources.emplace(path, file);
            if (!added) {
                Debug::LogError("check-assets: " + Resources::Label(it->second) + " and " + Resources::Label(file) +
                                " both give the resource '" + path + "'");
            } else if (const Object* resource = Resources::Load(path)) {
                RunChecks(*resource);
            }
        } else {
            continue;
        }
        ++checked;
    }

    // Torn down while the handler is still attached, so errors logged during unloading count too.
    SceneManager::DestroyAllScenes();
    Resources::UnloadAll();
    // The handler holds a reference to the local counter, so it must be gone before Run returns.
    Application::logMessageReceived.Remove(token);

    if (errors == 0) {
        std::printf("check-assets: %d files in %s, no errors\n", checked, folder.string().c_str());
        return 0;
    }
    std::fprintf(stderr, "check-assets: %d error%s in %d files in %s\n", errors, errors == 1 ? "" : "s", checked,
                 folder.string().c_str());
    return 1;
}

}  // namespace Engine::AssetCheck
