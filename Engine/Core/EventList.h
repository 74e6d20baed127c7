#pragma once
// EventList<Args...>: the editor-bound event list of a component field (a button's "onClick").
//
// It holds persistent calls that come from data (a target object, optionally a component type on
// it, a bindable method and a constant argument, or the event's own argument) and run-time
// listeners added by code. Invoke calls the persistent calls in order, then the listeners (see
// Event for their rules). Every persistent call runs inside SafeCall, so one that throws is logged
// and the rest still run; a call whose target is dead or empty is skipped; a call whose method or
// component cannot be found logs an error naming them. Zero, one or two event arguments.
// Instantiate copies the persistent calls (targets inside the cloned tree remapped), not the
// listeners. Main thread only.
//
// Object files write the list as an array of calls:
//     "onClick": [{"target": {"ref": "Panel"}, "component": "Rulo.Panel", "method": "Open", "argument": 2},
//                 {"target": {"ref": "Panel/Close"}, "method": "SetActive", "argument": false},
//                 {"target": {"ref": "Slider", "component": "Engine.Slider"}, "method": "SetValue", "dynamic": true}]
// An integer constant also feeds a float parameter.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/ReflectionInfo.h"

namespace Engine {

struct PersistentCall {
    /// A component, or a scene object (whose method, or whose `componentType` component's, is called).
    Ref<Object> target;
    /// Full type name of the component of `target`'s object to call; "" to call `target` itself.
    std::string componentType;
    std::string method;
    /// The constant argument; ignored when `dynamic`.
    MethodArgument argument;
    /// Pass the event's own (single) argument instead of the constant.
    bool dynamic = false;

    /// Fields "target", "component", "method", "argument", "dynamic".
    static void Reflect(Reflector<PersistentCall>& r);
};

namespace EventListDetail {
/// Calls one persistent call; `eventArgument` is the event's argument for a dynamic call (nullptr
/// when the event has none or one that no bindable method can take).
void InvokePersistentCall(const PersistentCall& call, const MethodArgument* eventArgument);

template <class A>
std::optional<MethodArgument> ToArgument(const A& value) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return MethodArgument(value);
    else if constexpr (std::is_integral_v<D>) return MethodArgument(static_cast<int>(value));
    else if constexpr (std::is_floating_point_v<D>) return MethodArgument(static_cast<float>(value));
    else if constexpr (std::is_convertible_v<const D&, std::string>) return MethodArgument(std::string(value));
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return MethodArgument(Ref<Object>(const_cast<Object*>(static_cast<const Object*>(value))));
    else if constexpr (requires { value.Get(); value.IsEmpty(); }) return MethodArgument(Ref<Object>(value.Get()));
    else return std::nullopt;
}

void CopyCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src, const RefRemap& remap);
void CallsToJson(const std::vector<PersistentCall>& calls, nlohmann::json& out);
bool CallsFromJson(std::vector<PersistentCall>& calls, const nlohmann::json& in, std::string& error);
}  // namespace EventListDetail

template <class... Args>
class EventList {
    static_assert(sizeof...(Args) <= 2, "an event list has at most two arguments");

public:
    using Listener = std::function<void(Args...)>;

    /// The calls set by data; code may read and change them.
    std::vector<PersistentCall> persistentCalls;

    /// Adds a run-time listener; returns the token for RemoveListener.
    EventToken AddListener(Listener listener) { return m_listeners.Add(std::move(listener)); }
    template <class T, class M>
    EventToken AddListener(T* target, M member) {
        return m_listeners.Add(target, member);
    }
    /// False when no such listener is there.
    bool RemoveListener(EventToken token) { return m_listeners.Remove(token); }
    template <class T, class M>
    bool RemoveListener(const T* target, M member) {
        return m_listeners.Remove(target, member);
    }
    /// Removes the run-time listeners; the persistent calls stay.
    void RemoveAllListeners() { m_listeners.Clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }
    std::size_t listenerCount() const { return m_listeners.Count(); }

    void Invoke(Args... args) {
        if (!persistentCalls.empty()) {
            // A call may change the list; this firing keeps the calls it started with.
            const std::vector<PersistentCall> calls = persistentCalls;
            if constexpr (sizeof...(Args) == 1) {
                const std::optional<MethodArgument> argument = EventListDetail::ToArgument(args...);
                for (const PersistentCall& call : calls)
                    EventListDetail::InvokePersistentCall(call, argument ? &*argument : nullptr);
            } else {
                for (const PersistentCall& call : calls) EventListDetail::InvokePersistentCall(call, nullptr);
            }
        }
        m_listeners.Invoke(std::forward<Args>(args)...);
    }

private:
    Event<Args...> m_listeners;
};

template <class V>
struct FieldTraits;

/// A call's constant argument in object files: null, a boolean, a number (an integer is an int), a
/// string, or a reference.
template <>
struct FieldTraits<MethodArgument> {
    static void Copy(MethodArgument& dst, const MethodArgument& src, const RefRemap& remap);
    static void ToJson(const MethodArgument& value, nlohmann::json& out);
    static bool FromJson(MethodArgument& value, const nlohmann::json& in, std::string& error);
};

template <class... Args>
struct FieldTraits<EventList<Args...>> {
    static void Copy(EventList<Args...>& dst, const EventList<Args...>& src, const RefRemap& remap) {
        EventListDetail::CopyCalls(dst.persistentCalls, src.persistentCalls, remap);
    }
    static void ToJson(const EventList<Args...>& value, nlohmann::json& out) {
        EventListDetail::CallsToJson(value.persistentCalls, out);
    }
    static bool FromJson(EventList<Args...>& value, const nlohmann::json& in, std::string& error) {
        return EventListDetail::CallsFromJson(value.persistentCalls, in, error);
    }
};

}  // namespace Engine
