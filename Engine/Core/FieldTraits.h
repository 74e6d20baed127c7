#pragma once
// FieldTraits<V>: how a reflected field of type V is copied, written to JSON and read from JSON.
//
// Supported here: bool, integer types, float, double, std::string, enums (as their integer, read
// also by name when the enum declares its names),
// Vector2/3/4, Quaternion, Ref<T>, std::vector<V> of any supported V, and plain structs with their
// own `static void Reflect(Reflector<S>&)` (written as JSON objects). Another value type becomes a
// field type by specialising FieldTraits in its own header with
//
//     static void Copy(V& dst, const V& src, const RefRemap& remap);
//     static void ToJson(const V& value, nlohmann::json& out);
//     static bool FromJson(V& value, const nlohmann::json& in, std::string& error);
//
// FromJson leaves the value unchanged on a wrong kind and returns false with an error text: a
// message ("expected a number, got string"), or, below a container, a relative path and a message
// (".speed: expected ...", "[2]: expected ..."), joined by FieldJson::Nested.
//
// Vectors are written as arrays [x, y, z]; objects {"x": .., "y": ..} are read too. Quaternions are
// [x, y, z, w]. References are read and written through ReferenceResolver::current, which the
// object-file loader installs while it works.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Color.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

template <class T>
class Reflector;

namespace FieldJson {
/// "expected <what>, got <kind of in>".
std::string Expected(const char* what, const nlohmann::json& in);
/// Puts `step` (".name" or "[index]") in front of an error that came from below it.
std::string Nested(const std::string& step, const std::string& childError);
}  // namespace FieldJson

/// Reads and writes references in object files: the extension point of the object-file loader,
/// which knows the file's tree ({"ref": "Child/Sub", "component": ...}, {"asset": ...}).
/// Without a resolver installed, a reference reads only from null and writes as null.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// The object `value` names, of type `wanted`; nullptr with an error text when it names none.
    virtual Object* Resolve(const nlohmann::json& value, const TypeInfo& wanted, std::string& error) = 0;
    /// The JSON that names `target` (alive, not null).
    virtual nlohmann::json Write(const Object& target) = 0;

    /// The resolver in use; set and cleared by the loader around its work.
    static inline ReferenceResolver* current = nullptr;
};

template <class V>
struct FieldTraits;

/// A type with FieldTraits, usable as a reflected field.
template <class V>
concept ReflectableField = requires { sizeof(FieldTraits<V>); };

template <>
struct FieldTraits<bool> {
    static void Copy(bool& dst, const bool& src, const RefRemap&) { dst = src; }
    static void ToJson(const bool& value, nlohmann::json& out) { out = value; }
    static bool FromJson(bool& value, const nlohmann::json& in, std::string& error) {
        if (!in.is_boolean()) return error = FieldJson::Expected("a boolean", in), false;
        value = in.get<bool>();
        return true;
    }
};

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct FieldTraits<V> {
    static void Copy(V& dst, const V& src, const RefRemap&) { dst = src; }
    static void ToJson(const V& value, nlohmann::json& out) { out = value; }
    static bool FromJson(V& value, const nlohmann::json& in, std::string& error) {
        if (in.is_number_integer()) {
            if (in.is_number_unsigned()) {
                auto u = in.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                    return error = in.dump() + " is out of range", false;
                value = static_cast<V>(u);
                return true;
            }
            auto i = in.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<V>) {
                if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                    return error = in.dump() + " is out of range", false;
            } else {
                if (i < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<V>::max()))
                    return error = in.dump() + " is out of range", false;
            }
            value = static_cast<V>(i);
            return true;
        }
        // A whole number written as 3.0 is still an integer.
        if (in.is_number_float()) {
            double d = in.get<double>();
            if (d == static_cast<double>(static_cast<std::int64_t>(d))) return FromJson(value, nlohmann::json(static_cast<std::int64_t>(d)), error);
        }
        return error = FieldJson::Expected("an integer", in), false;
    }
};

template <class V>
    requires std::is_floating_point_v<V>
struct FieldTraits<V> {
    static void Copy(V& dst, const V& src, const RefRemap&) { dst = src; }
    static void ToJson(const V& value, nlohmann::json& out) { out = value; }
    static bool FromJson(V& value, const nlohmann::json& in, std::string& error) {
        if (!in.is_number()) return error = FieldJson::Expected("a number", in), false;
        value = in.get<V>();
        return true;
    }
};

template <>
struct FieldTraits<std::string> {
    static void Copy(std::string& dst, const std::string& src, const RefRemap&) { dst = src; }
    static void ToJson(const std::string& value, nlohmann::json& out) { out = value; }
    static bool FromJson(std::string& value, const nlohmann::json& in, std::string& error) {
        if (!in.is_string()) return error = FieldJson::Expected("a string", in), false;
        value = in.get<std::string>();
        return true;
    }
};

template <class V>
    requires std::is_enum_v<V>
struct FieldTraits<V> {
    using Number = std::underlying_type_t<V>;
    static void Copy(V& dst, const V& src, const RefRemap&) { dst = src; }
    static void ToJson(const V& value, nlohmann::json& out) { out = static_cast<Number>(value); }
    /// A number, or the value's name for an enum declared with ENGINE_ENUM_NAMES.
    static bool FromJson(V& value, const nlohmann::json& in, std::string& error) {
        if (in.is_string() && EnumTraits<V>::hasNames) {
            const std::optional<V> named = EnumFromName<V>(in.get<std::string>());
            if (!named) return error = "'" + in.get<std::string>() + "' names no value", false;
            value = *named;
            return true;
        }
        Number n{};
        if (!FieldTraits<Number>::FromJson(n, in, error)) return false;
        value = static_cast<V>(n);
        return true;
    }
};

namespace FieldJson {
/// Reads `count` floats from [a, b, ...] or from an object with the keys in `names`.
bool ReadFloats(float* out, int count, const char* names, const nlohmann::json& in, std::string& error);
}

/// Vector2/3/4 and Quaternion: `N` floats, in the order of the member names.
template <class V, int N>
struct FloatTupleTraits {
    static void Copy(V& dst, const V& src, const RefRemap&) { dst = src; }
    static void ToJson(const V& value, nlohmann::json& out) {
        out = nlohmann::json::array();
        for (int i = 0; i < N; ++i) out.push_back(Component(value, i));
    }
    static bool FromJson(V& value, const nlohmann::json& in, std::string& error) {
        float f[N];
        if (!FieldJson::ReadFloats(f, N, "xyzw", in, error)) return false;
        for (int i = 0; i < N; ++i) Component(value, i) = f[i];
        return true;
    }

private:
    // Vectors index in member order; a quaternion's storage order depends on glm's build, so name members.
    template <class U>
    static auto& Component(U& v, int i) {
        if constexpr (std::is_same_v<std::remove_const_t<U>, Quaternion>) {
            switch (i) {
                case 0: return v.x;
                case 1: return v.y;
                case 2: return v.z;
                default: return v.w;
            }
        } else {
            return v[i];
        }
    }
};

template <>
struct FieldTraits<Vector2> : FloatTupleTraits<Vector2, 2> {};
template <>
struct FieldTraits<Vector3> : FloatTupleTraits<Vector3, 3> {};
template <>
struct FieldTraits<Vector4> : FloatTupleTraits<Vector4, 4> {};
template <>
struct FieldTraits<Quaternion> : FloatTupleTraits<Quaternion, 4> {};

/// Colours read [r, g, b(, a)], {"r", "g", "b"(, "a")} or HTML text such as "#E5262A"; they are
/// written as [r, g, b, a].
template <>
struct FieldTraits<Color> {
    static void Copy(Color& dst, const Color& src, const RefRemap&) { dst = src; }
    static void ToJson(const Color& value, nlohmann::json& out);
    static bool FromJson(Color& value, const nlohmann::json& in, std::string& error);
};

/// Rectangles read [x, y, width, height] or {"x", "y", "width", "height"}.
template <>
struct FieldTraits<Rect> {
    static void Copy(Rect& dst, const Rect& src, const RefRemap&) { dst = src; }
    static void ToJson(const Rect& value, nlohmann::json& out);
    static bool FromJson(Rect& value, const nlohmann::json& in, std::string& error);
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Copy(Ref<T>& dst, const Ref<T>& src, const RefRemap& remap) {
        T* target = src.Get();
        // A dead reference stays dead in the copy; only live targets can have counterparts.
        dst = target ? Ref<T>(static_cast<T*>(remap.Map(target))) : src;
    }
    static void ToJson(const Ref<T>& value, nlohmann::json& out) {
        T* target = value.Get();
        out = target && ReferenceResolver::current ? ReferenceResolver::current->Write(*target) : nlohmann::json();
    }
    static bool FromJson(Ref<T>& value, const nlohmann::json& in, std::string& error) {
        if (in.is_null()) {
            value = nullptr;
            return true;
        }
        if (!ReferenceResolver::current) return error = "references are read only by the object-file loader", false;
        Object* target = ReferenceResolver::current->Resolve(in, T::StaticType(), error);
        if (!target) return false;
        T* typed = dynamic_cast<T*>(target);
        if (!typed) return error = "the reference names an object that is not a " + T::StaticType().name, false;
        value = typed;
        return true;
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    // Items pass through a V of their own: std::vector<bool> hands out bit proxies, not references.
    static void Copy(std::vector<V>& dst, const std::vector<V>& src, const RefRemap& remap) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) {
            V item{};
            FieldTraits<V>::Copy(item, src[i], remap);
            dst[i] = std::move(item);
        }
    }
    static void ToJson(const std::vector<V>& value, nlohmann::json& out) {
        out = nlohmann::json::array();
        for (const V& item : value) {
            nlohmann::json j;
            FieldTraits<V>::ToJson(item, j);
            out.push_back(std::move(j));
        }
    }
    static bool FromJson(std::vector<V>& value, const nlohmann::json& in, std::string& error) {
        if (!in.is_array()) return error = FieldJson::Expected("an array", in), false;
        std::vector<V> items(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            std::string itemError;
            V item{};
            if (!FieldTraits<V>::FromJson(item, in[i], itemError))
                return error = FieldJson::Nested("[" + std::to_string(i) + "]", itemError), false;
            items[i] = std::move(item);
        }
        value = std::move(items);
        return true;
    }
};

/// A plain (non-Object) struct or class that lists its own fields.
template <class S>
concept ReflectedStruct = std::is_class_v<S> && !std::is_base_of_v<Object, S> &&
                          requires(Reflector<S>& r) { S::Reflect(r); };

namespace ReflectDetail {
/// The fields of S, listed once by S::Reflect; defined in Reflector.h.
template <class S>
const ReflectionInfo& StructInfo();
}  // namespace ReflectDetail

template <ReflectedStruct S>
struct FieldTraits<S> {
    // Defined inline: clang 14 cannot match an out-of-line member of a constrained partial specialisation.
    static const ReflectionInfo& Info() { return ReflectDetail::StructInfo<S>(); }

    static void Copy(S& dst, const S& src, const RefRemap& remap) {
        for (const FieldInfo& f : Info().fields) f.copy(&dst, &src, remap);
    }
    static void ToJson(const S& value, nlohmann::json& out) {
        out = nlohmann::json::object();
        for (const FieldInfo& f : Info().fields) f.toJson(&value, out[f.name]);
    }
    /// Fields missing from the JSON keep their values; an unknown key is an error, the known ones still load.
    static bool FromJson(S& value, const nlohmann::json& in, std::string& error) {
        if (!in.is_object()) return error = FieldJson::Expected("an object", in), false;
        bool ok = true;
        for (auto it = in.begin(); it != in.end(); ++it) {
            const FieldInfo* f = Info().FindField(it.key());
            std::string fieldError;
            if (!f) fieldError = "unknown field";
            else if (f->fromJson(&value, it.value(), fieldError)) continue;
            if (ok) error = FieldJson::Nested("." + it.key(), fieldError);
            ok = false;
        }
        return ok;
    }
};

}  // namespace Engine

#include "Engine/Core/Reflector.h"
