#pragma once
// The registry of named types: creation by full name, reflection, is-a questions.
//
// Registration is explicit: each layer's RegisterTypes() calls Register<T>() for its classes, and
// the registry holds no self-registering statics. Main thread only; registration normally happens
// once at start-up, before any lookup.

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

class TypeRegistry {
public:
    /// Makes T findable by its full name and builds its reflection (bases are registered first, so a
    /// class's fields and methods follow its bases'). Registering again does nothing.
    template <class T>
    static const TypeInfo& Register();

    /// The registered type of that full name, or nullptr.
    static const TypeInfo* Find(std::string_view fullName);

    /// A new default instance of the registered type `fullName`, owned by the caller; nullptr and an
    /// error line for an unknown type or one that cannot be created (abstract, no default constructor).
    /// Components are not made this way but with SceneObject::AddComponent(type).
    static Object* Create(std::string_view fullName);

    /// Every registered type, in registration order.
    static const std::vector<const TypeInfo*>& Types();

private:
    static void Add(const TypeInfo& info, std::unique_ptr<ReflectionInfo> reflection);
};

template <class T>
const TypeInfo& TypeRegistry::Register() {
    // A class without its own ENGINE_TYPE shares its base's description.
    if constexpr (requires { typename T::EngineTypeSelf; })
        if constexpr (!std::is_same_v<typename T::EngineTypeSelf, T>) return Register<typename T::EngineTypeSelf>();
    const TypeInfo& info = T::StaticType();
    if (info.reflection) return info;
    auto reflection = std::make_unique<ReflectionInfo>();
    if constexpr (requires { typename T::Super; }) {
        const ReflectionInfo& base = ReflectionOf(Register<typename T::Super>());
        reflection->fields = base.fields;
        reflection->methods = base.methods;
    }
    if constexpr (requires(Reflector<T>& r) { T::Reflect(r); }) {
        Reflector<T> reflector(*reflection);
        T::Reflect(reflector);
    }
    Add(info, std::move(reflection));
    return info;
}

}  // namespace Engine
