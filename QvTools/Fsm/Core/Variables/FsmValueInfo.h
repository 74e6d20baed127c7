#pragma once
// FsmValueInfo: the short type name and the display text of a variable's or parameter's value type,
// used by ToInfo and ToString.
//
// Names: "bool", "int", "float", "string", "Vector2", "Vector3", "Color", "Rect", "Quaternion", an
// object class's short name for Ref<X>, "List<E>" for std::vector<E>, and the registered or C++ name
// otherwise. Text: numbers culture-invariant, strings as they are, objects by name ("null" when empty
// or destroyed), everything else as the JSON its FieldTraits write. Pure; any thread.

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Color.h"
#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class AnimationCurve;
template <class... Args>
class EventList;
}  // namespace Engine

namespace QvTool {
struct RangeFloat;
}

namespace QvTool::Fsm::FsmValueInfo {

/// A readable C++ name for a type without a short name of its own.
std::string DemangledName(const std::type_info& type);
/// The text of a number that reads back exactly ("2.5", "-3").
std::string NumberText(double value);
std::string NumberText(float value);
/// A scene object's or asset's name, a component as "Object (Class)"; "null" for nullptr.
std::string ObjectText(const Engine::Object* object);

template <class T>
struct TypeName {
    static std::string Get() {
        if constexpr (std::is_same_v<T, bool>) return "bool";
        else if constexpr (std::is_same_v<T, int>) return "int";
        else if constexpr (std::is_same_v<T, float>) return "float";
        else if constexpr (std::is_same_v<T, std::string>) return "string";
        else if constexpr (requires { T::StaticType(); }) return T::StaticType().name;
        else return DemangledName(typeid(T));
    }
};
#define QV_FSM_VALUE_TYPE_NAME(Type, Text) \
    template <>                           \
    struct TypeName<Type> {               \
        static std::string Get() { return Text; } \
    };
QV_FSM_VALUE_TYPE_NAME(Engine::Vector2, "Vector2")
QV_FSM_VALUE_TYPE_NAME(Engine::Vector3, "Vector3")
QV_FSM_VALUE_TYPE_NAME(Engine::Vector4, "Vector4")
QV_FSM_VALUE_TYPE_NAME(Engine::Quaternion, "Quaternion")
QV_FSM_VALUE_TYPE_NAME(Engine::Color, "Color")
QV_FSM_VALUE_TYPE_NAME(Engine::Rect, "Rect")
QV_FSM_VALUE_TYPE_NAME(Engine::AnimationCurve, "AnimationCurve")
QV_FSM_VALUE_TYPE_NAME(Engine::EventList<>, "EventList")
QV_FSM_VALUE_TYPE_NAME(QvTool::RangeFloat, "RangeFloat")
#undef QV_FSM_VALUE_TYPE_NAME

template <class X>
struct TypeName<Engine::Ref<X>> {
    static std::string Get() { return TypeName<X>::Get(); }
};
template <class E>
struct TypeName<std::vector<E>> {
    static std::string Get() { return "List<" + TypeName<E>::Get() + ">"; }
};

/// The short name of T.
template <class T>
std::string NameOf() {
    return TypeName<T>::Get();
}

template <class T>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Engine::Ref<X>> : std::true_type {};

/// The display text of `value`.
template <class T>
std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, float>) return NumberText(value);
    else if constexpr (std::is_arithmetic_v<T>) return NumberText(static_cast<double>(value));
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else if constexpr (IsRef<T>::value) return ObjectText(value.Get());
    else if constexpr (requires { value.ToString(); }) return value.ToString();
    else if constexpr (Engine::ReflectableField<T>) {
        nlohmann::json out;
        Engine::FieldTraits<T>::ToJson(value, out);
        return out.dump();
    } else return NameOf<T>();
}

}  // namespace QvTool::Fsm::FsmValueInfo
