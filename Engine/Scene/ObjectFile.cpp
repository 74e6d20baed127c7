/*
 * Parses object files and builds scenes, templates and data assets from them. Scenes and templates
 * share one sequence: a build target is set, ObjectFileReader creates the objects, a resolver over
 * the finished roots is put in scope, and ApplyFields then fills in the values. Data assets have
 * no object tree, so they are created from their TypeInfo and get their fields directly. Errors
 * that leave nothing to build end the load early; errors in single fields do not.
 */
#include "Engine/Scene/ObjectFile.h"

#include <fstream>
#include <iterator>

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/ObjectFileReader.h"
#include "Engine/Scene/ObjectFileResolver.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneRecord.h"

namespace Engine {
namespace {

// The part after the last '/', or the whole path when it has none: "Config/GlobalParams" gives
// "GlobalParams".
std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// `text` with every byte that is not part of a well-formed UTF-8 sequence replaced by '?'.
std::string ValidUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0x41 gives 1, 0xC3 gives 2,
        // 0xE2 gives 3, 0xF0 gives 4. A stray continuation byte such as 0x80 gives 0 and is
        // replaced.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        out += whole ? text.substr(i, length) : "?";
        // A bad byte advances by one only, so the text after it survives: 0xC3 followed by 'A'
        // becomes "?A".
        i += whole ? length : 1;
    }
    return out;
}

/// nlohmann's text without its "[json.exception.parse_error.101] " prefix; it quotes the bytes it
/// stopped at, which need not be UTF-8.
std::string ParseMessage(const nlohmann::json::exception& e) {
    std::string text = e.what();
    const auto close = text.find("] ");
    // The search stops at the first "] ", which closes the prefix; text without the prefix passes
    // through unchanged.
    if (text.starts_with("[json.exception.") && close != std::string::npos) text = text.substr(close + 2);
    return ValidUtf8(text);
}

}  // namespace

std::optional<nlohmann::json> ObjectFile::Read(const std::filesystem::path& file, ObjectFileErrors& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.ReportFile("cannot be read (" + file.string() + ")");
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        errors.ReportFile("invalid JSON: " + ParseMessage(e));
    }
    return std::nullopt;
}

std::vector<SceneFileRoot> ObjectFile::BuildScene(const nlohmann::json& document, ObjectFileErrors& errors, Scene scene) {
    std::vector<SceneFileRoot> roots;
    SceneRecord* record = SceneManager::FindRecord(scene.handle());
    if (!record || !record->isLoaded) {
        errors.ReportFile("cannot be built: its scene is not loaded");
        return roots;
    }
    if (!document.is_object()) {
        errors.Report("", FieldJson::Expected("an object {\"roots\": [...]}", document));
        return roots;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "roots") errors.Report(ObjectFileErrors::Key("", it.key()), "unknown key");
    auto list = document.find("roots");
    // A document without "roots" is a valid empty scene, so nothing is reported.
    if (list == document.end()) return roots;
    if (!list->is_array()) {
        errors.Report("/roots", FieldJson::Expected("an array", *list));
        return roots;
    }
    // Lives until the function returns, so it covers both the building of objects and the applying
    // of fields.
    SceneManager::BuildTarget target(*record);
    ObjectFileReader reader(errors);
    std::vector<SceneObject*> built;
    for (std::size_t i = 0; i < list->size(); ++i) {
        bool active = true;
        // A root that fails to build is skipped while the others go on. Pointers use the index in
        // the file, so if the second of three fails, `roots` has two entries but errors in the
        // last still say /roots/2.
        if (SceneObject* root = reader.Build((*list)[i], nullptr, ObjectFileErrors::Index("/roots", i), "New Game Object", &active)) {
            roots.push_back({root, active});
            built.push_back(root);
        }
    }
    // Created after the loop, when `built` is complete, so a field of the first root can refer to
    // the last one.
    ObjectFileResolver resolver(built, true);
    ObjectFileResolver::Scope scope(resolver);
    reader.ApplyFields();
    return roots;
}

SceneObject* ObjectFile::LoadTemplate(const std::filesystem::path& file, const std::string& path) {
    ObjectFileErrors errors(Resources::Label(file));
    const std::optional<nlohmann::json> document = Read(file, errors);
    if (!document) return nullptr;
    Transform& holder = SceneManager::AssetHolder();
    SceneManager::BuildTarget target(SceneManager::AssetRecord());
    ObjectFileReader reader(errors);
    // The document itself is the root object, hence the empty pointer.
    SceneObject* root = reader.Build(*document, &holder, "", BaseName(path));
    if (!root) return nullptr;
    ObjectFileResolver resolver({root}, false);
    ObjectFileResolver::Scope scope(resolver);
    reader.ApplyFields();
    return root;
}

std::unique_ptr<Asset> ObjectFile::LoadAsset(const std::filesystem::path& file, const std::string& path) {
    ObjectFileErrors errors(Resources::Label(file));
    const std::optional<nlohmann::json> document = Read(file, errors);
    if (!document) return nullptr;
    if (!document->is_object()) {
        errors.Report("", FieldJson::Expected("an object {\"type\": ...}", *document));
        return nullptr;
    }
    auto type = document->find("type");
    if (type == document->end() || !type->is_string()) {
        errors.Report("/type", type == document->end() ? "missing: a data asset names its type" : FieldJson::Expected("a type name", *type));
        return nullptr;
    }
    const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
    // The null test must come first, as the other two use `info`. The message below repeats the
    // tests in the same order, so it names the first one that failed.
    if (!info || !info->IsSubclassOf(Asset::StaticType()) || !info->create) {
        errors.Report("/type", !info ? "unknown type '" + type->get<std::string>() + "'"
                               : !info->IsSubclassOf(Asset::StaticType()) ? "'" + info->fullName + "' is not a data asset type (an Engine.Asset)"
                                                                            : "'" + info->fullName + "' cannot be created (abstract, or no default constructor)");
        return nullptr;
    }
    // The downcast relies on the IsSubclassOf test above.
    std::unique_ptr<Asset> asset(static_cast<Asset*>(info->create()));
    asset->name = BaseName(path);
    ObjectFileResolver resolver({}, false);
    ObjectFileResolver::Scope scope(resolver);
    ObjectFileReader::ApplyFieldValues(*asset, *document, "", errors);
    // Returned even when some fields were reported; those errors do not discard the asset.
    return asset;
}

}  // namespace Engine
