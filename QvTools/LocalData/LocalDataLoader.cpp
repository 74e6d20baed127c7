#include "QvTools/LocalData/LocalDataLoader.h"

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/Tools/Extension/QvExtensionPack.h"

namespace QvTool {

namespace {

using Json = nlohmann::ordered_json;

// The JSON object of `text`; an empty object after an error line naming `what` otherwise.
Json ParseObject(const std::string& text, const std::string& what) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_object()) return parsed;
    Engine::Debug::LogError("LocalDataLoader: " + what + " is no JSON object");
    return Json::object();
}

// The string entry `key` of `object`; nothing after an error line when it is missing or no string.
std::optional<std::string> StringEntry(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) return it->get<std::string>();
    Engine::Debug::LogError(std::string("LocalDataLoader: the prepared slots have no text \"") + key + "\"");
    return std::nullopt;
}

std::vector<LocalDataClassInfo> ClassInfosOf(const Json& main, int slot) {
    const std::string suffix = LocalTools::GetSlotKey(slot);
    std::vector<LocalDataClassInfo> classes;
    for (const auto& [name, value] : main.items()) {
        if (!value.is_string() || name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        classes.push_back({name.substr(0, name.size() - suffix.size()), value.get<std::string>()});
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

const std::vector<LocalDataSlotInfo>& LocalDataLoader::SlotInfo() {
    if (infos.empty()) DoLoad();
    return infos;
}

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
    const Json main = ParseObject(text, "the unpacked text");
    Engine::Debug::Log("Parse Desc");
    const std::optional<std::string> descText = StringEntry(main, LocalTools::DescKey);
    const Json descs = descText ? ParseObject(*descText, "the description text") : Json::object();
    Engine::Debug::Log("Parse Slot And Time");
    const OrderedMap<int, std::string> slots = LocalTools::ParseSlot(StringEntry(main, LocalTools::TimeKey).value_or(""));

    int position = 0;
    for (const auto& [slot, tickText] : slots) {
        if (slot == 0) continue;
        // Descriptions go by position among the slots other than 0, so a skipped slot keeps its place.
        const std::string descKey = std::to_string(++position);
        const std::optional<std::int64_t> ticks = InvariantNumber::ParseInt64(tickText);
        if (!ticks || *ticks < 0 || *ticks > LocalDateTime::kMaxTicks) {
            Engine::Debug::LogError("LocalDataLoader: skipped prepared slot " + std::to_string(slot) +
                                    ": its time \"" + tickText + "\" is no date-time");
            continue;
        }
        LocalDataSlotInfo info;
        info.slot = slot;
        info.ticks = *ticks;
        const auto desc = descs.find(descKey);
        if (desc != descs.end() && desc->is_string()) info.desc = desc->get<std::string>();
        info.localClassInfo = ClassInfosOf(main, slot);
        infos.push_back(std::move(info));
    }
    Engine::Debug::Log("descs " + descs.dump(-1, ' ', false, Json::error_handler_t::replace) + "time " + "Done! ");
}

void LocalDataLoader::LoadSlot(const LocalDataSlotInfo& info) {
    // A copy: a listener may refill infos, which `info` may point into.
    const LocalDataSlotInfo chosen = info;
    onBeforeLoad.Invoke();
    LocalTools::ClearAllData();
    chosen.OverrideToDefault();
    LocalTools::LoadAllData();
    onAfterLoad.Invoke();
}

}  // namespace QvTool
