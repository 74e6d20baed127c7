#pragma once
// Reflector<T>: what a class's `static void Reflect(Engine::Reflector<T>& r)` uses to list its
// editor-set fields and its bindable methods.
//
//     static void Reflect(Engine::Reflector<Mover>& r) {
//         r.Field("speed", &Mover::speed).Field("target", &Mover::target);
//         r.Method("Play", &Mover::Play).Method("SetSpeed", &Mover::SetSpeed);
//     }
//
// A field's type needs FieldTraits (FieldTraits.h). A bindable method takes no argument or one of
// bool, int, float, std::string (by value or const reference), a pointer to an Object class or a
// Ref to one; its result is ignored. A class lists only its own members: its bases' come first
// through its TypeInfo. Reflect may be private: TypeRegistry is a friend of every ENGINE_TYPE class.

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldTraits.h"

namespace Engine {

namespace ReflectDetail {

template <class M>
struct MethodTraits;

template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
    static constexpr std::size_t arity = sizeof...(A);
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...)> {};

/// How a MethodArgument becomes the parameter of type D (cv and reference removed).
template <class D>
struct ArgumentTraits {
    static_assert(sizeof(D) == 0, "a bindable method takes bool, int, float, std::string or an Object pointer or Ref");
};

template <class D, ArgumentKind K>
struct PlainArgument {
    static constexpr ArgumentKind kind = K;
    static const TypeInfo* ObjectType() { return nullptr; }
    using Holder = const D*;
    static bool Convert(const MethodArgument& a, Holder& out) {
        out = &std::get<static_cast<std::size_t>(K)>(a);
        return true;
    }
    static const D& Pass(Holder h) { return *h; }
};

template <>
struct ArgumentTraits<bool> : PlainArgument<bool, ArgumentKind::Bool> {};
template <>
struct ArgumentTraits<int> : PlainArgument<int, ArgumentKind::Int> {};
template <>
struct ArgumentTraits<float> : PlainArgument<float, ArgumentKind::Float> {};
template <>
struct ArgumentTraits<std::string> : PlainArgument<std::string, ArgumentKind::String> {};

template <class P>
struct ObjectArgument {
    static_assert(std::is_base_of_v<Object, P>, "an object argument must point at an Object class");
    static constexpr ArgumentKind kind = ArgumentKind::Object;
    static const TypeInfo* ObjectType() { return &P::StaticType(); }
    using Holder = P*;
    static bool Convert(const MethodArgument& a, Holder& out) {
        Object* target = std::get<Ref<Object>>(a).Get();
        out = dynamic_cast<P*>(target);
        return !target || out;
    }
};

template <class P>
struct ArgumentTraits<P*> : ObjectArgument<std::remove_cv_t<P>> {
    static P* Pass(std::remove_cv_t<P>* h) { return h; }
};
template <class P>
struct ArgumentTraits<Ref<P>> : ObjectArgument<P> {
    static Ref<P> Pass(P* h) { return Ref<P>(h); }
};

}  // namespace ReflectDetail

template <class T>
class Reflector {
public:
    explicit Reflector(ReflectionInfo& info) : m_info(info) {}

    /// Lists a field. A second field of the same name is refused with an error. `attributes` (classes
    /// derived from FieldAttribute) annotate it for tools such as --check-assets; they change nothing
    /// at run time.
    template <class V, class C, class... A>
    Reflector& Field(const char* name, V C::*member, A&&... attributes) {
        static_assert((std::is_base_of_v<FieldAttribute, std::remove_cvref_t<A>> && ...),
                      "field attributes derive from FieldAttribute");
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the reflected class or a base");
        static_assert(!std::is_function_v<V>, "use Method for member functions");
        static_assert(ReflectableField<V>, "no FieldTraits for this field type");
        if (m_info.FindField(name)) {
            Debug::LogError(std::string("Reflect: field '") + name + "' is listed twice");
            return *this;
        }
        FieldInfo f;
        f.name = name;
        f.copy = [member](void* dst, const void* src, const RefRemap& remap) {
            FieldTraits<V>::Copy(Owner(dst)->*member, Owner(src)->*member, remap);
        };
        f.toJson = [member](const void* owner, nlohmann::json& out) { FieldTraits<V>::ToJson(Owner(owner)->*member, out); };
        f.fromJson = [member](void* owner, const nlohmann::json& in, std::string& error) {
            return FieldTraits<V>::FromJson(Owner(owner)->*member, in, error);
        };
        (f.attributes.push_back(std::make_shared<const std::remove_cvref_t<A>>(std::forward<A>(attributes))), ...);
        m_info.fields.push_back(std::move(f));
        return *this;
    }

    /// Lists a bindable method (overloads need a cast to the one meant).
    template <class M>
    Reflector& Method(const char* name, M method) {
        using Traits = ReflectDetail::MethodTraits<M>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the method must belong to the reflected class or a base");
        static_assert(Traits::arity <= 1, "a bindable method takes at most one argument");
        MethodInfo m;
        m.name = name;
        if constexpr (Traits::arity == 0) {
            m.invoke = [method](void* owner, const MethodArgument&) {
                (Owner(owner)->*method)();
                return true;
            };
        } else {
            using Arg = ReflectDetail::ArgumentTraits<std::remove_cvref_t<std::tuple_element_t<0, typename Traits::Args>>>;
            m.argument = Arg::kind;
            m.objectType = Arg::ObjectType();
            m.invoke = [method](void* owner, const MethodArgument& argument) {
                typename Arg::Holder value{};
                if (!Arg::Convert(argument, value)) return false;
                (Owner(owner)->*method)(Arg::Pass(value));
                return true;
            };
        }
        m_info.methods.push_back(std::move(m));
        return *this;
    }

private:
    static T* Owner(void* p) {
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(static_cast<Object*>(p));
        else return static_cast<T*>(p);
    }
    static const T* Owner(const void* p) {
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<const T*>(static_cast<const Object*>(p));
        else return static_cast<const T*>(p);
    }

    ReflectionInfo& m_info;
};

template <class S>
const ReflectionInfo& ReflectDetail::StructInfo() {
    static const ReflectionInfo info = [] {
        ReflectionInfo built;
        Reflector<S> reflector(built);
        S::Reflect(reflector);
        return built;
    }();
    return info;
}

}  // namespace Engine
