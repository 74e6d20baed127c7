#include "Engine/Core/EventList.h"

#include <exception>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {
namespace {

SceneObject* ObjectOf(Object* target) {
    if (auto* component = dynamic_cast<Component*>(target)) return component->sceneObject();
    return dynamic_cast<SceneObject*>(target);
}

std::string Describe(const PersistentCall& call, Object& target) {
    const SceneObject* object = ObjectOf(&target);
    return "'" + (object ? object->name : target.GetType().name) + "' " + target.GetType().name + "." + call.method;
}

}  // namespace

void PersistentCall::Reflect(Reflector<PersistentCall>& r) {
    r.Field("target", &PersistentCall::target)
        .Field("component", &PersistentCall::componentType)
        .Field("method", &PersistentCall::method)
        .Field("argument", &PersistentCall::argument)
        .Field("dynamic", &PersistentCall::dynamic);
}

void EventListDetail::InvokePersistentCall(const PersistentCall& call, const MethodArgument* eventArgument) {
    Object* target = call.target.Get();
    if (!target) return;
    if (!call.componentType.empty()) {
        const SceneObject* object = ObjectOf(target);
        const TypeInfo* type = TypeRegistry::Find(call.componentType);
        Component* component = object && type ? object->GetComponent(*type) : nullptr;
        if (!component) {
            Debug::LogError("EventList: '" + (object ? object->name : target->GetType().name) + "' has no component '" +
                                call.componentType + "' for method '" + call.method + "'",
                            target);
            return;
        }
        target = component;
    }
    MethodArgument argument = call.argument;
    if (call.dynamic) {
        if (!eventArgument) {
            Debug::LogError("EventList: " + Describe(call, *target) + " wants the event's argument, which this event cannot pass", target);
            return;
        }
        argument = *eventArgument;
    }
    const MethodInfo* method = ReflectionOf(target->GetType()).FindMethod(call.method);
    if (method && method->argument == ArgumentKind::Float && KindOf(argument) == ArgumentKind::Int)
        argument = static_cast<float>(std::get<int>(argument));
    // The context is taken after the call: the method may destroy its own target.
    const Ref<Object> self(target);
    std::exception_ptr error;
    try {
        InvokeMethod(*target, call.method, argument);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) SafeCall([&error] { std::rethrow_exception(error); }, self.Get());
}

void EventListDetail::CopyCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                                const RefRemap& remap) {
    FieldTraits<std::vector<PersistentCall>>::Copy(dst, src, remap);
}

void EventListDetail::CallsToJson(const std::vector<PersistentCall>& calls, nlohmann::json& out) {
    FieldTraits<std::vector<PersistentCall>>::ToJson(calls, out);
}

bool EventListDetail::CallsFromJson(std::vector<PersistentCall>& calls, const nlohmann::json& in, std::string& error) {
    return FieldTraits<std::vector<PersistentCall>>::FromJson(calls, in, error);
}

void FieldTraits<MethodArgument>::Copy(MethodArgument& dst, const MethodArgument& src, const RefRemap& remap) {
    if (const auto* ref = std::get_if<Ref<Object>>(&src)) {
        Ref<Object> copy;
        FieldTraits<Ref<Object>>::Copy(copy, *ref, remap);
        dst = copy;
    } else {
        dst = src;
    }
}

void FieldTraits<MethodArgument>::ToJson(const MethodArgument& value, nlohmann::json& out) {
    switch (KindOf(value)) {
        case ArgumentKind::None: out = nullptr; break;
        case ArgumentKind::Bool: out = std::get<bool>(value); break;
        case ArgumentKind::Int: out = std::get<int>(value); break;
        case ArgumentKind::Float: out = std::get<float>(value); break;
        case ArgumentKind::String: out = std::get<std::string>(value); break;
        case ArgumentKind::Object: FieldTraits<Ref<Object>>::ToJson(std::get<Ref<Object>>(value), out); break;
    }
}

bool FieldTraits<MethodArgument>::FromJson(MethodArgument& value, const nlohmann::json& in, std::string& error) {
    if (in.is_null()) value = std::monostate();
    else if (in.is_boolean()) value = in.get<bool>();
    else if (in.is_number_integer()) {
        int n = 0;
        if (!FieldTraits<int>::FromJson(n, in, error)) return false;
        value = n;
    } else if (in.is_number()) value = in.get<float>();
    else if (in.is_string()) value = in.get<std::string>();
    else if (in.is_object()) {
        Ref<Object> ref;
        if (!FieldTraits<Ref<Object>>::FromJson(ref, in, error)) return false;
        value = ref;
    } else {
        return error = FieldJson::Expected("null, a boolean, a number, a string or a reference", in), false;
    }
    return true;
}

}  // namespace Engine
