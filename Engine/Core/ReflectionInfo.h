#pragma once
// The type-erased description of a class's reflected fields and bindable methods.
//
// Built once per class by Reflector<T> (from the class's `static void Reflect(Reflector<T>&)`) when
// TypeRegistry::Register<T>() runs; a class's list starts with its bases' entries. The object-file
// loader, Instantiate, graph and asset loaders and event lists all read the same description.
//
// Owner pointers: the `void*` a field or method works on is the owner's `Object*` for Object
// classes, and the address of the struct itself for plain reflected structs.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Ref.h"

namespace Engine {

/// Maps the objects of a copied tree to their copies, so that copied references that point inside
/// the tree point into the copy instead.
class RefRemap {
public:
    void Add(const Object& original, Object& copy) { m_map[&original] = &copy; }
    /// The copy of `original`; `original` itself when it lies outside the copied tree.
    Object* Map(Object* original) const {
        auto it = m_map.find(original);
        return it == m_map.end() ? original : it->second;
    }
    /// The copy of `original`; nullptr when it lies outside the copied tree.
    Object* CopyOf(const Object& original) const {
        auto it = m_map.find(&original);
        return it == m_map.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

/// The argument kinds a bindable method may take; the order matches MethodArgument's alternatives.
enum class ArgumentKind { None, Bool, Int, Float, String, Object };

/// The argument of a bound call: nothing, bool, int, float, text or an object.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

inline ArgumentKind KindOf(const MethodArgument& argument) { return static_cast<ArgumentKind>(argument.index()); }
/// "no argument", "a bool", "an int", "a float", "a string", "an object".
const char* ArgumentKindName(ArgumentKind kind);

/// Base of the annotations a field may carry for tools (inspector hints, ranges). Inert at run time.
struct FieldAttribute {
    virtual ~FieldAttribute() = default;
};

struct FieldInfo {
    std::string name;
    std::vector<std::shared_ptr<const FieldAttribute>> attributes;

    /// The field's first attribute of type A; nullptr when it has none.
    template <class A>
    const A* Attribute() const {
        for (const auto& attribute : attributes)
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        return nullptr;
    }
    /// Copies the field from `src` to `dst` (owners of the same type), remapping references.
    std::function<void(void* dst, const void* src, const RefRemap& remap)> copy;
    std::function<void(const void* owner, nlohmann::json& out)> toJson;
    /// False with an error text (see FieldJson::Nested for its form) on a value of the wrong kind.
    std::function<bool(void* owner, const nlohmann::json& in, std::string& error)> fromJson;
};

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    /// For object arguments: the class the method accepts.
    const TypeInfo* objectType = nullptr;
    /// Calls the method; the argument's kind has been checked. False when an object argument is not of
    /// `objectType` (the method is then not called).
    std::function<bool(void* owner, const MethodArgument& argument)> invoke;
};

class ReflectionInfo {
public:
    std::vector<FieldInfo> fields;    ///< bases' first, then in the order Reflect lists them
    std::vector<MethodInfo> methods;  ///< bases' first

    /// nullptr when there is no field of that name.
    const FieldInfo* FindField(std::string_view name) const;
    /// The most derived method of that name; nullptr when there is none.
    const MethodInfo* FindMethod(std::string_view name) const;
};

/// The reflection of a type; an empty description for a type that was never registered.
const ReflectionInfo& ReflectionOf(const TypeInfo& type);

/// Copies every reflected field of `src` into `dst`, which must be of the same type as `src`.
void CopyFields(const Object& src, Object& dst, const RefRemap& remap);

/// Calls the bindable method `method` of `target` with `argument`. Returns false, and logs an error
/// naming the class and the method, when the class has no such method or the argument's kind (or
/// object type) does not fit. An empty or dead object argument is passed as nullptr. Exceptions
/// thrown by the method reach the caller.
bool InvokeMethod(Object& target, std::string_view method, const MethodArgument& argument = {});

}  // namespace Engine
