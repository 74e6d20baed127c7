/*
 * Turns C++ types, numbers and engine objects into readable text, with a fallback for each case
 * that has no name of its own.
 */
#include "QvTools/Fsm/Core/Variables/FsmValueInfo.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Scene/Asset.h"

namespace QvTool::Fsm::FsmValueInfo {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter; on failure the raw
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

template <class N>
static std::string ShortestText(N value) {
    // to_chars ignores the locale and writes no terminator, so the string ends at result.ptr. N
    // stays float for floats: 0.1f gives "0.1", while widening it to double first would give
    // "0.10000000149011612".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string NumberText(double value) { return ShortestText(value); }
std::string NumberText(float value) { return ShortestText(value); }

std::string ObjectText(const Engine::Object* object) {
    if (!object) return "null";
    if (const auto* sceneObject = dynamic_cast<const Engine::SceneObject*>(object)) return sceneObject->name;
    if (const auto* component = dynamic_cast<const Engine::Component*>(object)) {
        const Engine::SceneObject* owner = component->sceneObject();
        // An Animator on "Door" reads "Door (Animator)"; a component without an owner gets "?" as
        // its object name.
        return (owner ? owner->name : std::string("?")) + " (" + object->GetType().name + ")";
    }
    if (const auto* asset = dynamic_cast<const Engine::Asset*>(object)) return asset->name;
    return object->GetType().name;
}

}  // namespace QvTool::Fsm::FsmValueInfo
