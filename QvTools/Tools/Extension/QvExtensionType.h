#pragma once
// Type helpers: whether a type is a plain value, the attributes a class carries for tools, and the
// element type of a list. All answered at compile time; any thread.
//
// A class gives itself attributes with a static member listing them, which its subclasses inherit
// unless they list their own:
//
//     static std::vector<std::shared_ptr<const Engine::FieldAttribute>> TypeAttributes() {
//         return {std::make_shared<QvTool::IconAttribute>("Fsm Icon")};
//     }

#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ReflectionInfo.h"

namespace QvTool::QvExtension {

namespace TypeDetail {
template <class T>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Engine::Ref<X>> : std::true_type {};
}  // namespace TypeDetail

/// True for numbers, bool, enumerations and plain structs copied whole (vectors, colours,
/// rectangles, curve keys: trivially copyable classes). False for what refers to something shared
/// or owns storage: engine objects, pointers, Refs, texts and containers.
template <class T>
constexpr bool IsValueType() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) return true;
    else if constexpr (std::is_class_v<U>)
        return std::is_trivially_copyable_v<U> && !TypeDetail::IsRef<U>::value && !std::is_base_of_v<Engine::Object, U>;
    else return false;
}

/// The first attribute of class A (or derived from it) that T lists in TypeAttributes(); nullptr
/// when T lists none or has no such list.
template <class A, class T>
std::shared_ptr<const A> GetAttribute() {
    if constexpr (requires { T::TypeAttributes(); }) {
        for (const std::shared_ptr<const Engine::FieldAttribute>& attribute : T::TypeAttributes())
            if (auto found = std::dynamic_pointer_cast<const A>(attribute)) return found;
    }
    return nullptr;
}

/// The element type of a list (any range: vector, array, span).
template <std::ranges::range List>
using GetTypeInList = std::ranges::range_value_t<List>;

}  // namespace QvTool::QvExtension
