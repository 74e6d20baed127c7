#pragma once
// FsmEvent: what a state reacts to. Two kinds carry a name (Global, Local); None and Finished are
// kinds alone. Two events are equal when their kinds are equal and, for the named kinds, their names
// are equal exactly; the hash follows the same rule.
//
// In graph files an event is null (None), a bare name ("Go": Local, or the kind of that exact name
// for "Global", "Local", "None" and "Finished"), or {"type": "Global", "name": "GameOver"}.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/FieldTraits.h"

namespace QvTool::Fsm {

enum class FsmEventType : std::int32_t { Global = -2, Local = -1, None = 0, Finished = 1 };

}  // namespace QvTool::Fsm

ENGINE_ENUM_NAMES(QvTool::Fsm::FsmEventType, Global, Local, None, Finished)

namespace QvTool::Fsm {

struct FsmEvent {
    FsmEventType eventType = FsmEventType::None;
    /// The name of a Global or Local event; "" for an event built from a kind.
    std::string customName;

    FsmEvent() = default;
    explicit FsmEvent(FsmEventType type) : eventType(type) {}
    /// Local with that name; the exact name of a kind gives that kind (the name is kept).
    explicit FsmEvent(std::string name);

    static FsmEvent FinishEvent() { return FsmEvent(FsmEventType::Finished); }

    /// `customName` for the named kinds, else the kind's name ("None", "Finished").
    std::string Name() const;
    std::string DisplayName() const { return Name(); }
    /// The kind's name, followed for the named kinds by "(" + name + ")".
    std::string ToString() const;

    bool IsGlobalEvent() const { return eventType == FsmEventType::Global; }
    bool IsLocalEvent() const { return eventType == FsmEventType::Local; }
    bool IsCustomEvent() const { return static_cast<std::int32_t>(eventType) < 0; }
    bool IsNone() const { return eventType == FsmEventType::None; }

    friend bool operator==(const FsmEvent& a, const FsmEvent& b) {
        return a.eventType == b.eventType && (!a.IsCustomEvent() || a.customName == b.customName);
    }
};

}  // namespace QvTool::Fsm

template <>
struct std::hash<QvTool::Fsm::FsmEvent> {
    std::size_t operator()(const QvTool::Fsm::FsmEvent& e) const noexcept {
        const std::size_t kind = std::hash<std::int32_t>()(static_cast<std::int32_t>(e.eventType));
        return e.IsCustomEvent() ? kind ^ (std::hash<std::string>()(e.customName) * 31u) : kind;
    }
};

/// Reads null (None), a name (the name rules above) or {"type": kind name, "name": text}; writes the
/// object form.
template <>
struct Engine::FieldTraits<QvTool::Fsm::FsmEvent> {
    static void Copy(QvTool::Fsm::FsmEvent& dst, const QvTool::Fsm::FsmEvent& src, const RefRemap&) { dst = src; }
    static void ToJson(const QvTool::Fsm::FsmEvent& value, nlohmann::json& out);
    static bool FromJson(QvTool::Fsm::FsmEvent& value, const nlohmann::json& in, std::string& error);
};
