// Sections: state and kinds, loading, the assets folder.

#include "Engine/Scene/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/ObjectFile.h"

namespace Engine {
namespace {

// SECTION state and kinds

struct Kind {
    std::string suffix;
    std::string name;           ///< "template", "data asset", "sprite"...
    Resources::Loader loader;   ///< empty for templates and for kinds with no loader yet
    bool isTemplate = false;
};

// Decides how Load reports an empty result: a warning for Missing, an error for Unsupported, and
// nothing more for Failed.
enum class Problem { None, Missing, Unsupported, Failed };

// Failures are kept as well as objects, so a bad path is not searched for or parsed again until
// UnloadAll clears the cache.
struct Entry {
    Ref<Object> object;
    std::unique_ptr<Object> owned;  ///< everything but templates, which their holder owns
    bool isTemplate = false;
    Problem problem = Problem::None;
    std::string error;              ///< why it gives nothing
    bool logged = false;            ///< Load has reported the problem
};

struct State {
    std::string folder;
    bool folderSet = false;
    std::map<std::string, Entry, std::less<>> cache;
    std::vector<Kind> kinds;
    std::vector<std::string> loading;  ///< the paths being loaded, outermost first
};

std::unique_ptr<Object> LoadDataAsset(const std::filesystem::path& file, const std::string& path) {
    return ObjectFile::LoadAsset(file, path);
}

void SortKinds(std::vector<Kind>& kinds) {
    std::stable_sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.suffix.size() > b.suffix.size(); });
}

// Never destroyed: cached objects must not outlive the slot table they are registered in.
State& S() {
    static State* state = [] {
        auto* s = new State;
        // A kind with an empty loader is still known, so its files are reported as unsupported
        // instead of missing until AddLoader gives it one.
        s->kinds = {{".template.json", "template", {}, true},
                    {".asset.json", "data asset", LoadDataAsset, false},
                    {".png", "sprite", {}, false},
                    {".wav", "sound", {}, false},
                    {".ogg", "sound", {}, false},
                    {".ttf", "font", {}, false},
                    {".json", "text", {}, false},
                    {".txt", "text", {}, false}};
        SortKinds(s->kinds);
        return s;
    }();
    return *state;
}

// Checks the path part by part. In "A/B" the first slash is at 1 and gives "A"; the next search
// finds none, is cut to the size 3 and gives "B", and start becomes 4, which ends the loop.
// Refusing empty and "." parts keeps "A//B" and "A/./B" from becoming further cache keys for one
// file.
bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

std::filesystem::path ResourcesFolder() { return std::filesystem::path(Resources::assetsFolder()) / "Resources"; }

// SECTION loading

/// Finds and loads the file of `path` into a fresh entry.
Entry LoadEntry(const std::string& path) {
    Entry entry;
    const Kind* kind = nullptr;
    std::filesystem::path file;
    // The first suffix with a file on disk wins and the rest are not looked at.
    for (const Kind& k : S().kinds) {
        std::error_code ec;
        file = ResourcesFolder() / (path + k.suffix);
        if (std::filesystem::is_regular_file(file, ec)) {
            kind = &k;
            break;
        }
    }
    if (!kind) {
        entry.problem = Problem::Missing;
        entry.error = "no resource '" + path + "' in " + Resources::Label(ResourcesFolder());
        return entry;
    }
    if (!kind->isTemplate && !kind->loader) {
        entry.problem = Problem::Unsupported;
        entry.error = "'" + path + "' is a " + kind->name + " file (" + Resources::Label(file) + "), which this build cannot load yet";
        return entry;
    }
    // Copied: a loader may add kinds while it runs.
    const Kind chosen = *kind;
    entry.isTemplate = chosen.isTemplate;
    // Listed for as long as the load runs, since nested templates call TryLoad again from inside.
    // Push and pop must stay paired: a path left here would later be refused as including itself.
    S().loading.push_back(path);
    SafeCall([&] {
        if (chosen.isTemplate) {
            entry.object = ObjectFile::LoadTemplate(file, path);
        } else {
            entry.owned = chosen.loader(file, path);
            entry.object = entry.owned.get();
        }
    });
    S().loading.pop_back();
    if (!entry.object) {
        entry.problem = Problem::Failed;
        entry.error = "'" + path + "' failed to load (" + Resources::Label(file) + ")";
    }
    return entry;
}

}  // namespace

Object* Resources::TryLoad(std::string_view path, std::string& error) {
    State& s = S();
    if (!IsResourcePath(path)) {
        error = "'" + std::string(path) + "' is not a resource path";
        return nullptr;
    }
    auto it = s.cache.find(path);
    if (it != s.cache.end()) {
        if (Object* object = it->second.object.Get()) return object;
        if (it->second.problem != Problem::None) {
            error = it->second.error;
            return nullptr;
        }
        // A template destroyed since: load it again.
        s.cache.erase(it);
    }
    // With A holding B and B holding A, the list is A, B when A is asked for again. The error is
    // not cached, because A's own load is still running and will store its entry when it ends.
    if (std::find(s.loading.begin(), s.loading.end(), path) != s.loading.end()) {
        error = "'" + std::string(path) + "' includes itself";
        return nullptr;
    }
    // No iterator into the cache is held across this call, because nested loads add entries of
    // their own.
    Entry entry = LoadEntry(std::string(path));
    Object* object = entry.object.Get();
    if (!object) error = entry.error;
    s.cache.insert_or_assign(std::string(path), std::move(entry));
    return object;
}

Object* Resources::Load(std::string_view path) {
    std::string error;
    if (Object* object = TryLoad(path, error)) return object;
    auto it = S().cache.find(path);
    // No entry means a malformed path or one that includes itself. There is nowhere to note that
    // it was logged, so these warn on each call.
    if (it == S().cache.end()) {
        Debug::LogWarning("Resources::Load: " + error);
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.logged) return nullptr;
    entry.logged = true;
    if (entry.problem == Problem::Missing) Debug::LogWarning("Resources::Load: " + error);
    else if (entry.problem == Problem::Unsupported) Debug::LogError("Resources::Load: " + error);
    // A file that failed has logged its own errors.
    return nullptr;
}

void Resources::ReportWrongType(std::string_view path, const Object& found, const TypeInfo& wanted) {
    const bool root = dynamic_cast<const SceneObject*>(&found) != nullptr;
    const std::string what = root && wanted.IsSubclassOf(Component::StaticType()) ? "a template with no " + wanted.fullName + " on its root"
                             : root ? "a template, not a " + wanted.fullName
                                    : "a " + found.GetType().fullName + ", not a " + wanted.fullName;
    Debug::LogError("Resources::Load: '" + std::string(path) + "' is " + what);
}

void Resources::AddLoader(const std::string& suffix, Loader loader) {
    auto& kinds = S().kinds;
    auto it = std::find_if(kinds.begin(), kinds.end(), [&suffix](const Kind& k) { return k.suffix == suffix; });
    // A known suffix keeps its place and name and only changes its loader. Paths already cached
    // keep their old result until UnloadAll.
    if (it != kinds.end() && !it->isTemplate) {
        it->loader = std::move(loader);
        return;
    }
    if (it != kinds.end()) {
        Debug::LogError("Resources::AddLoader: templates (" + suffix + ") keep their own loader");
        return;
    }
    kinds.push_back({suffix, suffix, std::move(loader), false});
    SortKinds(kinds);
}

void Resources::UnloadAll() {
    // The shared cache is emptied before anything is destroyed, so code run by a destruction finds
    // no entry that is about to go. Templates are destroyed explicitly; other assets go with this
    // local map at the end of the method.
    std::map<std::string, Entry, std::less<>> cache = std::move(S().cache);
    S().cache.clear();
    for (auto& [path, entry] : cache)
        if (entry.isTemplate) DestroyImmediate(entry.object.Get());
}

// Searches the whole cache. It matches only the loaded object itself, so a component or child of a
// template gives an empty string.
std::string Resources::PathOf(const Object& object) {
    for (const auto& [path, entry] : S().cache)
        if (entry.object.Get() == &object) return path;
    return {};
}

bool Resources::ResourcePathOf(const std::filesystem::path& file, std::string& path) {
    // Works on the text of the paths alone, without touching the disk, so `file` must be absolute
    // in the same way as the assets folder.
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(ResourcesFolder());
    const std::string name = relative.generic_string();
    if (relative.empty() || name.starts_with("..")) return false;
    for (const Kind& k : S().kinds) {
        // The strict > refuses a file that is nothing but a suffix. Under Resources,
        // "UI/Menu.template.json" gives "UI/Menu".
        if (name.size() > k.suffix.size() && name.ends_with(k.suffix)) {
            path = name.substr(0, name.size() - k.suffix.size());
            return true;
        }
    }
    return false;
}

// SECTION the assets folder

const std::string& Resources::assetsFolder() {
    if (!S().folderSet) SetAssetsFolder("");
    return S().folder;
}

// The first non-empty source wins: the argument, the environment variable, the built-in
// RULO_ASSETS_DIR, then "Assets".
void Resources::SetAssetsFolder(const std::string& commandLineDir) {
    std::string chosen = commandLineDir;
    const char* env = std::getenv("RULO_ASSETS_DIR");
    if (chosen.empty() && env && *env) chosen = env;
#ifdef RULO_ASSETS_DIR
    if (chosen.empty()) chosen = RULO_ASSETS_DIR;
#endif
    if (chosen.empty()) chosen = "Assets";
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(chosen, ec).lexically_normal();
    if (ec) folder = std::filesystem::path(chosen).lexically_normal();
    // A trailing slash, as in "Assets/", leaves an empty last part; dropping it lets Label take
    // "Assets" from filename().
    if (!folder.has_filename()) folder = folder.parent_path();
    // Cached entries came from the old folder and must not answer for the new one.
    UnloadAll();
    S().folder = folder.string();
    S().folderSet = true;
}

std::string Resources::Label(const std::filesystem::path& file) {
    const std::filesystem::path folder(assetsFolder());
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder);
    if (relative.empty() || relative.generic_string().starts_with("..")) return file.generic_string();
    // The folder itself would otherwise come out as "Assets/.".
    if (relative == ".") return folder.filename().generic_string();
    return (folder.filename() / relative).generic_string();
}

}  // namespace Engine
