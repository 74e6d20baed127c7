#pragma once
// Run-time type descriptions: full and short names, the base type, creation by name, reflection.
//
// Every class that data or logs name declares itself with ENGINE_TYPE(Class, "Full.Name", Base).
// The description is built on first use; TypeRegistry::Register<T>() (called from RegisterTypes()
// of each layer) makes it findable by full name and attaches its reflection (fields, methods).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Object;
class ReflectionInfo;
class TypeRegistry;
struct HookProbe;
template <class T>
class Reflector;

class TypeInfo {
public:
    std::string fullName;     ///< "QvTool.QvTime"
    std::string name;         ///< "QvTime": the text after the last '.'
    const TypeInfo* base = nullptr;
    /// Creates a default instance; nullptr for abstract types and types without a default constructor.
    Object* (*create)() = nullptr;
    /// Which lifecycle hooks the class overrides (bits chosen by Behaviour); 0 for non-behaviours.
    std::uint32_t hookMask = 0;
    /// Fields and methods, bases' first; set once by TypeRegistry::Register, nullptr before.
    mutable const ReflectionInfo* reflection = nullptr;

    /// True for this type and every type derived from it.
    bool IsSubclassOf(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }

    template <class T>
    static TypeInfo Make(const char* fullName, const TypeInfo* base);
    template <class T>
    static TypeInfo MakeRoot(const char* fullName) { return Make<T>(fullName, nullptr); }
};

/// Hook mask customisation point: Behaviour specialises this to report overridden hooks.
template <class T>
std::uint32_t HookMaskOf() {
    if constexpr (requires { T::template ComputeHookMask<T>(); }) return T::template ComputeHookMask<T>();
    else return 0;
}

template <class T>
TypeInfo TypeInfo::Make(const char* fullName, const TypeInfo* base) {
    TypeInfo info;
    info.fullName = fullName;
    auto dot = info.fullName.rfind('.');
    info.name = dot == std::string::npos ? info.fullName : info.fullName.substr(dot + 1);
    info.base = base;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = []() -> Object* { return new T(); };
    info.hookMask = HookMaskOf<T>();
    return info;
}

}  // namespace Engine

/// Declares a class's type description. Put it first in the class body.
/// HookProbe and TypeRegistry are befriended so that hooks and Reflect may be private or protected.
#define ENGINE_TYPE(Class, FullName, Base)                                                  \
public:                                                                                     \
    using Super = Base;                                                                     \
    using EngineTypeSelf = Class;                                                           \
    static const ::Engine::TypeInfo& StaticType() {                                         \
        static const ::Engine::TypeInfo info =                                              \
            ::Engine::TypeInfo::Make<Class>(FullName, &Base::StaticType());                 \
        return info;                                                                        \
    }                                                                                       \
    const ::Engine::TypeInfo& GetType() const override { return StaticType(); }            \
                                                                                            \
private:                                                                                    \
    friend struct ::Engine::HookProbe;                                                      \
    friend class ::Engine::TypeRegistry;
