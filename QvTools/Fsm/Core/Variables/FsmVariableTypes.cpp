/*
 * Keeps one process-wide table of type names and factories, through which a name becomes a new
 * variable of the matching C++ type. Register adds or replaces entries, and Create and Names walk
 * them in order. RegisterBuiltins has to run before any other Register call, because it leaves a
 * table that already has entries untouched.
 */
#include "QvTools/Fsm/Core/Variables/FsmVariableTypes.h"

#include <utility>

#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace QvTool::Fsm {

namespace {

struct Entry {
    std::string name;
    FsmVariableTypes::Factory factory;
};

// A function-local static is built on first use, so registration works even from another file's
// static initialisation.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// "name" for single values and "list<name>" for lists of the same element.
template <class E>
void RegisterWithList(const std::string& name) {
    FsmVariableTypes::Register<_FsmValueVariable<E>>(name);
    FsmVariableTypes::Register<_FsmVarList<E>>("list<" + name + ">");
}

// Base decides how the single variable behaves, for example whether ComponentOwner looks for a
// scene object; the list form is a plain _FsmVarList whatever Base is. Without withList the name
// has no list form, so "list<camera>" is unknown to Create.
template <class X, template <class> class Base>
void RegisterObject(const std::string& name, bool withList) {
    FsmVariableTypes::Register<Base<Engine::Ref<X>>>(name);
    if (withList) FsmVariableTypes::Register<_FsmVarList<Engine::Ref<X>>>("list<" + name + ">");
}

}  // namespace

void FsmVariableTypes::Register(const std::string& typeName, Factory factory) {
    // Names stay unique: a repeated name swaps the factory in place and keeps its position in
    // Names().
    for (Entry& entry : Entries())
        if (entry.name == typeName) {
            entry.factory = std::move(factory);
            return;
        }
    Entries().push_back({typeName, std::move(factory)});
}

std::unique_ptr<FsmVariable> FsmVariableTypes::Create(std::string_view typeName) {
    // The match is exact, including case and spaces: "float" is found, "Float" gives nullptr.
    for (const Entry& entry : Entries())
        if (entry.name == typeName) return entry.factory();
    return nullptr;
}

std::vector<std::string> FsmVariableTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}

void FsmVariableTypes::RegisterBuiltins() {
    // Makes a repeated call harmless, and keeps it from overwriting factories that were replaced
    // since the first one.
    if (!Entries().empty()) return;
    RegisterWithList<bool>("bool");
    RegisterWithList<int>("int");
    RegisterWithList<float>("float");
    RegisterWithList<std::string>("string");
    RegisterWithList<Engine::Vector2>("vector2");
    RegisterWithList<Engine::Vector3>("vector3");
    RegisterWithList<Engine::Color>("color");
    // Registered alone, so there is no "list<rect>"; the same holds for "rangeFloat" and
    // "boundEvent".
    Register<_FsmVarRect>("rect");
    RegisterWithList<Engine::Quaternion>("quaternion");
    RegisterWithList<Engine::AnimationCurve>("animationCurve");
    Register<_FsmVarRangeFloat>("rangeFloat");

    RegisterObject<Engine::SceneObject, _FsmVarObject>("sceneObject", true);
    RegisterObject<Engine::Object, _FsmVarObject>("object", true);
    RegisterObject<Engine::Asset, _FsmVarObject>("dataAsset", false);
    RegisterObject<Engine::Sprite, _FsmVarObject>("sprite", true);
    RegisterObject<Engine::Texture2D, _FsmVarObject>("texture2D", true);
    RegisterObject<Engine::Material, _FsmVarObject>("material", true);

    RegisterObject<Engine::Transform, _FsmVarComponent>("transform", true);
    RegisterObject<Engine::RectTransform, _FsmVarComponent>("rectTransform", false);
    RegisterObject<Engine::Collider2D, _FsmVarComponent>("collider2D", true);
    RegisterObject<Engine::Component, _FsmVarComponent>("component", true);

    RegisterObject<Engine::Animator, _FsmVarBehaviour>("animator", true);
    RegisterObject<Engine::Camera, _FsmVarBehaviour>("camera", false);
    RegisterObject<Engine::CanvasGroup, _FsmVarBehaviour>("canvasGroup", false);
    RegisterObject<Engine::Behaviour, _FsmVarBehaviour>("behaviour", true);

    RegisterObject<QvFsm, _FsmVarScriptBehaviour>("fsm", true);
    // Shares its element type with "behaviour", so both list names create the same C++ type and a
    // type cannot be mapped back to a single name.
    RegisterObject<Engine::Behaviour, _FsmVarScriptBehaviour>("scriptBehaviour", true);

    Register<_FsmBoundEvent>("boundEvent");

    // The value here is itself a parameter, which may hold a constant or point at another
    // variable. Each parameter type needs its own line, with the name spelled exactly as files
    // write it.
    Register<FsmVariable1<FsmBool>>("FsmVariable<FsmBool>");
    Register<FsmVariable1<FsmInt>>("FsmVariable<FsmInt>");
    Register<FsmVariable1<FsmFloat>>("FsmVariable<FsmFloat>");
    Register<FsmVariable1<FsmString>>("FsmVariable<FsmString>");
    Register<FsmVariable1<FsmVector3>>("FsmVariable<FsmVector3>");
    Register<FsmVariable1<FsmSceneObject>>("FsmVariable<FsmSceneObject>");
    Register<FsmVariable1<FsmTransform>>("FsmVariable<FsmTransform>");
}

}  // namespace QvTool::Fsm
