/*
 * Unpacks a packed JSON text into prepared save slots and can put one of them in place of the
 * current slot's records. DoLoad drives the unpacking: Unzip gives the text, the time entry
 * decides which slots exist, the description entry is matched by position, and records are
 * assigned to slots by key suffix. The result stays in infos, and a filled infos is not unpacked
 * again. LoadSlot does not read infos itself; it works on the slot it is given, through
 * LocalTools.
 */
#include "QvTools/LocalData/LocalDataLoader.h"

#include <exception>
#include <optional>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Prefs/LogText.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/Tools/Extension/QvExtensionPack.h"
#include "QvTools/Tools/Load/LenientJsonReader.h"

namespace QvTool {

namespace {

// The text is filled in too because DoLoad logs descs.text at its end, which then shows {} when
// there are no descriptions.
JsonNode EmptyObject() {
    JsonNode object;
    object.kind = JsonNode::Kind::Object;
    object.text = "{}";
    return object;
}

// The JSON object of `text`, read as the save records are (raw control characters in strings
// included); an empty object after an error line naming `what` otherwise.
JsonNode ParseObject(const std::string& text, const std::string& what) {
    std::string error;
    std::optional<JsonNode> parsed = LenientJsonReader::Parse(text, error);
    if (parsed && parsed->IsObject()) return std::move(*parsed);
    Engine::Debug::LogError("LocalDataLoader: " + what + " is no JSON object" + (error.empty() ? "" : " (" + error + ")"));
    return EmptyObject();
}

// The string entry `key` of `object`; nothing after an error line when it is missing or no string.
std::optional<std::string> StringEntry(const JsonNode& object, const char* key) {
    const JsonNode* entry = object.Find(key);
    if (entry && entry->kind == JsonNode::Kind::String) return entry->text;
    Engine::Debug::LogError(std::string("LocalDataLoader: the prepared slots have no text \"") + key + "\"");
    return std::nullopt;
}

// Picks a slot's records by key suffix and strips it: for slot 3 the suffix is "_3", so
// "Rulo.PlayerData_3" gives "Rulo.PlayerData". The underscore keeps "_13" from matching slot 3,
// and a key that is nothing but the suffix is left out.
std::vector<LocalDataClassInfo> ClassInfosOf(const JsonNode& main, int slot) {
    const std::string suffix = LocalTools::GetSlotKey(slot);
    std::vector<LocalDataClassInfo> classes;
    for (const auto& [name, value] : main.members) {
        if (value.kind != JsonNode::Kind::String || name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        classes.push_back({name.substr(0, name.size() - suffix.size()), value.text});
    }
    return classes;
}

}  // namespace

void LocalDataLoader::Reflect(Engine::Reflector<LocalDataLoader>& r) {
    r.Field("loadOnStart", &LocalDataLoader::loadOnStart)
        .Field("gzipAssets", &LocalDataLoader::gzipAssets)
        .Field("infos", &LocalDataLoader::infos)
        .Field("onBeforeLoad", &LocalDataLoader::onBeforeLoad)
        .Field("onAfterLoad", &LocalDataLoader::onAfterLoad);
}

void LocalDataLoader::Start() {
    if (loadOnStart) LoadAllData();
}

// If unpacking yields no slot, infos stays empty, so each further call unpacks again and repeats
// the error lines.
const std::vector<LocalDataSlotInfo>& LocalDataLoader::SlotInfo() {
    if (infos.empty()) DoLoad();
    return infos;
}

// Touches no save record, unlike LocalTools::LoadAllData; it just fills infos.
void LocalDataLoader::LoadAllData() {
    Engine::Debug::Log("LoadAllData");
    DoLoad();
}

std::string LocalDataLoader::Unzip() const {
    Engine::Debug::Log("Start Unzip");
    if (gzipAssets.empty()) {
        Engine::Debug::LogError("LocalDataLoader: there is no packed text of prepared slots");
        return "";
    }
    try {
        return QvExtension::Unzip(gzipAssets);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("LocalDataLoader: the prepared slots cannot be unpacked: ") + e.what());
        return "";
    }
}

void LocalDataLoader::DoLoad() {
    if (!infos.empty()) return;
    const std::string text = Unzip();
    if (text.empty()) return;
    Engine::Debug::Log("Parse Main");
    const JsonNode main = ParseObject(text, "the unpacked text");
    Engine::Debug::Log("Parse Desc");
    const std::optional<std::string> descText = StringEntry(main, LocalTools::DescKey);
    const JsonNode descs = descText ? ParseObject(*descText, "the description text") : EmptyObject();
    Engine::Debug::Log("Parse Slot And Time");
    // ParseSlot keeps the time as raw text, so a slot with a bad time still reaches the loop and
    // can be reported. A missing time entry becomes "", which gives no slots at all.
    const OrderedMap<int, std::string> slots = LocalTools::ParseSlot(StringEntry(main, LocalTools::TimeKey).value_or(""));

    int position = 0;
    for (const auto& [slot, tickText] : slots) {
        // Slot 0 has an empty suffix, which would match every key in ClassInfosOf.
        if (slot == 0) continue;
        // Descriptions go by position among the slots other than 0, so a skipped slot keeps its place.
        const std::string descKey = std::to_string(++position);
        const std::optional<std::int64_t> ticks = InvariantNumber::ParseInt64(tickText);
        if (!ticks || *ticks < 0 || *ticks > LocalDateTime::kMaxTicks) {
            Engine::Debug::LogError("LocalDataLoader: skipped prepared slot " + std::to_string(slot) + ": its time " +
                                    Engine::LogText::Quote(tickText, '"') + " is no date-time");
            continue;
        }
        LocalDataSlotInfo info;
        info.slot = slot;
        info.ticks = *ticks;
        const JsonNode* desc = descs.Find(descKey);
        if (desc && desc->kind == JsonNode::Kind::String) info.desc = desc->text;
        info.localClassInfo = ClassInfosOf(main, slot);
        infos.push_back(std::move(info));
    }
    Engine::Debug::Log("descs " + Engine::LogText::Cut(descs.text) + "time " + "Done! ");
}

void LocalDataLoader::LoadSlot(const LocalDataSlotInfo& info) {
    // A copy: a listener may refill infos, which `info` may point into.
    const LocalDataSlotInfo chosen = info;
    onBeforeLoad.Invoke();
    // The order matters: the reload has to come after the prepared texts are stored, or the
    // records would not pick them up.
    LocalTools::ClearAllData();
    chosen.OverrideToDefault();
    LocalTools::LoadAllData();
    onAfterLoad.Invoke();
}

}  // namespace QvTool
