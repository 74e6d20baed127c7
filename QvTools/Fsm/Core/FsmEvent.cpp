/*
 * Turns names and JSON into events and back. The string constructor tells a plain local name from
 * a kind's own name, and FromJson passes bare strings to it, so code and graph files share one
 * rule. ToJson writes the object form, which FromJson reads without that lookup, so a saved event
 * keeps its kind whatever its name is.
 */
#include "QvTools/Fsm/Core/FsmEvent.h"

#include <optional>

namespace QvTool::Fsm {

FsmEvent::FsmEvent(std::string name) : eventType(FsmEventType::Local), customName(std::move(name)) {
    // The argument has been moved from by now, so the lookup reads the member. "Finished" gives
    // the kind Finished; "Go" matches no kind and stays Local.
    if (std::optional<FsmEventType> kind = Engine::EnumFromName<FsmEventType>(customName)) eventType = *kind;
}

std::string FsmEvent::Name() const {
    if (IsCustomEvent()) return customName;
    return std::string(Engine::EnumName(eventType));
}

std::string FsmEvent::ToString() const {
    std::string text(Engine::EnumName(eventType));
    if (IsCustomEvent()) text += "(" + customName + ")";
    return text;
}

}  // namespace QvTool::Fsm

using QvTool::Fsm::FsmEvent;
using QvTool::Fsm::FsmEventType;

void Engine::FieldTraits<FsmEvent>::ToJson(const FsmEvent& value, nlohmann::json& out) {
    out = nlohmann::json::object();
    out["type"] = std::string(Engine::EnumName(value.eventType));
    if (value.IsCustomEvent()) out["name"] = value.customName;
}

bool Engine::FieldTraits<FsmEvent>::FromJson(FsmEvent& value, const nlohmann::json& in, std::string& error) {
    if (in.is_null()) {
        value = FsmEvent();
        return true;
    }
    if (in.is_string()) {
        value = FsmEvent(in.get<std::string>());
        return true;
    }
    if (!in.is_object()) return error = Engine::FieldJson::Expected("an event (null, a name or {\"type\", \"name\"})", in), false;
    // Parsed into a local, so a failure below leaves value unchanged.
    FsmEvent read;
    if (const auto type = in.find("type"); type != in.end()) {
        if (!type->is_string()) return error = Engine::FieldJson::Nested(".type", Engine::FieldJson::Expected("a string", *type)), false;
        const std::optional<FsmEventType> kind = Engine::EnumFromName<FsmEventType>(type->get<std::string>());
        if (!kind) return error = ".type: unknown event kind \"" + type->get<std::string>() + "\"", false;
        read.eventType = *kind;
    } else {
        // A default FsmEvent is None, so a missing type must be set here: {"name": "Go"} then
        // equals the bare string "Go".
        read.eventType = FsmEventType::Local;
    }
    if (const auto name = in.find("name"); name != in.end()) {
        if (!name->is_string()) return error = Engine::FieldJson::Nested(".name", Engine::FieldJson::Expected("a string", *name)), false;
        read.customName = name->get<std::string>();
    }
    // A misspelt key fails the read instead of quietly giving an event that lacks its name or
    // kind.
    for (const auto& [key, unused] : in.items())
        if (key != "type" && key != "name") return error = "unknown event field \"" + key + "\"", false;
    value = std::move(read);
    return true;
}
