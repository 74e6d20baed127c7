/*
 * Looks up and applies the field and method descriptions attached to a TypeInfo. CopyFields and
 * InvokeMethod both go through ReflectionOf, so a type without a description copies nothing and
 * has no callable method. InvokeMethod checks the method name, then the argument's kind, and
 * leaves the object's class to the stored invoke callback.
 */
#include "Engine/Core/ReflectionInfo.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

const char* ArgumentKindName(ArgumentKind kind) {
    // Indexed by enum value, so the order must follow ArgumentKind: Int is 2 and gives "an int".
    static const char* const names[] = {"no argument", "a bool", "an int", "a float", "a string", "an object"};
    return names[static_cast<int>(kind)];
}

const FieldInfo* ReflectionInfo::FindField(std::string_view name) const {
    auto it = std::find_if(fields.begin(), fields.end(), [name](const FieldInfo& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

const MethodInfo* ReflectionInfo::FindMethod(std::string_view name) const {
    // Searched from the back because bases' entries come first: with Play at index 0 from a base
    // and at 3 from the class, 3 wins.
    auto it = std::find_if(methods.rbegin(), methods.rend(), [name](const MethodInfo& m) { return m.name == name; });
    return it == methods.rend() ? nullptr : &*it;
}

const ReflectionInfo& ReflectionOf(const TypeInfo& type) {
    static const ReflectionInfo empty;
    return type.reflection ? *type.reflection : empty;
}

void CopyFields(const Object& src, Object& dst, const RefRemap& remap) {
    for (const FieldInfo& f : ReflectionOf(src.GetType()).fields) f.copy(&dst, &src, remap);
}

bool InvokeMethod(Object& target, std::string_view method, const MethodArgument& argument) {
    const TypeInfo& type = target.GetType();
    const MethodInfo* m = ReflectionOf(type).FindMethod(method);
    if (!m) {
        Debug::LogError("InvokeMethod: " + type.fullName + " has no bindable method '" + std::string(method) + "'", &target);
        return false;
    }
    const std::string where = "InvokeMethod: " + type.fullName + "." + std::string(method);
    if (m->argument != KindOf(argument)) {
        Debug::LogError(where + " takes " + ArgumentKindName(m->argument) + ", got " + ArgumentKindName(KindOf(argument)), &target);
        return false;
    }
    if (!m->invoke(&target, argument)) {
        // Plain values and null objects always convert, so a refusal means a live object of the
        // wrong class.
        const Object* given = std::get<Ref<Object>>(argument).Get();
        Debug::LogError(where + " takes a " + m->objectType->name + ", got a " + given->GetType().name, &target);
        return false;
    }
    return true;
}

}  // namespace Engine
