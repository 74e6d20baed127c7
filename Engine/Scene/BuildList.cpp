/*
 * Turns the JSON scene list into a cached vector whose positions are the build indices. Lookups by
 * index, by name and for the count go through Names(), which calls Reload() when nothing has been
 * read yet or when the assets folder differs from the one last read. Problems in the file are
 * logged while reading and leave empty placeholders, so the lookups themselves report nothing.
 */
#include "Engine/Scene/BuildList.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/Resources.h"

namespace Engine {
namespace {

struct ListState {
    std::string folder;  ///< the assets folder the names were read from
    // Tells "never read" from "read and empty"; a missing file also sets it, so its error is not
    // logged again on every lookup.
    bool read = false;
    std::vector<std::string> names;
};

// A function-local static is constructed on first call, so the list can be used whatever the order
// of static initialisation.
ListState& L() {
    static ListState state;
    return state;
}

std::vector<std::string> ReadNames() {
    const std::filesystem::path file = BuildList::ListPath();
    ObjectFileErrors errors(Resources::Label(file));
    std::vector<std::string> names;
    std::optional<nlohmann::json> doc = ObjectFile::Read(file, errors);
    if (!doc) return names;
    if (!doc->is_object()) {
        errors.Report("", "expected an object {\"scenes\": [...]}, got " + std::string(doc->type_name()));
        return names;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "scenes") errors.Report(ObjectFileErrors::Key("", it.key()), "unknown key");
    auto scenes = doc->find("scenes");
    if (scenes == doc->end() || !scenes->is_array()) {
        errors.Report("/scenes", scenes == doc->end() ? "the list of scene names is missing" : "expected an array of names, got " + std::string(scenes->type_name()));
        return names;
    }
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& entry = (*scenes)[i];
        const std::string pointer = ObjectFileErrors::Index("/scenes", i);
        std::string name;
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            errors.Report(pointer, entry.is_string() ? "a scene name cannot be empty" : "expected a string, got " + std::string(entry.type_name()));
        } else if (std::find(names.begin(), names.end(), entry.get<std::string>()) != names.end()) {
            errors.Report(pointer, "'" + entry.get<std::string>() + "' is listed twice; the first index counts");
        } else {
            name = entry.get<std::string>();
        }
        // Pushed for bad entries too, so later names keep their place: ["A", "", "A", "B"] becomes
        // {"A", "", "", "B"} and "B" still has index 3.
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

std::filesystem::path BuildList::ListPath() { return std::filesystem::path(Resources::assetsFolder()) / "Scenes" / "BuildList.json"; }

std::filesystem::path BuildList::ScenePath(std::string_view name) {
    return std::filesystem::path(Resources::assetsFolder()) / "Scenes" / (std::string(name) + ".scene.json");
}

const std::vector<std::string>& BuildList::Names() {
    ListState& l = L();
    if (!l.read || l.folder != Resources::assetsFolder()) Reload();
    return l.names;
}

// Replaces the contents of the cached vector, so a reference obtained from NameAt must not be kept
// across a reload or a change of assets folder.
void BuildList::Reload() {
    ListState& l = L();
    l.folder = Resources::assetsFolder();
    l.read = true;
    l.names = ReadNames();
}

int BuildList::count() { return static_cast<int>(Names().size()); }

const std::string& BuildList::NameAt(int index) {
    static const std::string none;
    const auto& names = Names();
    // Returning a reference needs an object that outlives the call, hence the static empty string
    // for indices out of range.
    return index < 0 || index >= static_cast<int>(names.size()) ? none : names[static_cast<std::size_t>(index)];
}

int BuildList::IndexOf(std::string_view name) {
    // Bad entries are stored as "", so without this test an empty request would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace Engine
