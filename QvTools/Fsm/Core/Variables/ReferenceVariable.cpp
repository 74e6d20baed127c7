/*
 * Answers what a parameter refers to and turns the binding keys of its JSON into variables. With
 * useVariable false, neither variableRef nor referenceId counts; with it true, a bound local comes
 * before the global id. FieldTraits<P>::FromJson in the header drives ReferenceDetail: IsBinding
 * separates bindings from constants, ExtraBindingKey finds stray keys, then ResolveLocal and
 * ResolveGlobal return a variable or fill the error text.
 */
#include "QvTools/Fsm/Core/Variables/ReferenceVariable.h"

#include "QvTools/Fsm/Core/Global/FsmGlobalVariables.h"
#include "QvTools/Fsm/Core/Variables/VariableResolver.h"

namespace QvTool::Fsm {

ReferenceVariable::~ReferenceVariable() = default;

bool ReferenceVariable::IsNone() const {
    // The local binding is read first, so a parameter with one is never none.
    if (!useVariable || variableRef) return false;
    return GlobalVariableRef() == nullptr;
}

// Tests the id without a lookup, so it stays true when no variable has that id, and when a local
// is bound as well.
bool ReferenceVariable::IsGlobalVariable() const { return useVariable && referenceId != -1; }

FsmVariable* ReferenceVariable::GlobalVariableRef() const { return FsmGlobalVariables::FindVariable(referenceId); }

std::string ReferenceVariable::GetDisplayName() const {
    if (IsNone()) return "None";
    const FsmVariable* variable = GetVariable();
    // A constant ends up here: IsNone is false for it, yet GetVariable gives nullptr.
    if (!variable) return "Null Reference";
    // Anything other than variableRef was found by referenceId, so a global named Speed shows as
    // "Globals/Speed".
    return variable == variableRef ? variable->name : GlobalHeadText + variable->name;
}

float ReferenceVariable::ToFloat() const { return 0.0f; }

int ReferenceVariable::ToInt() const { return 0; }

bool ReferenceVariable::IsNullVariable() const { return false; }

namespace ReferenceDetail {

FsmVariable* FindGlobal(std::int64_t referenceId) { return FsmGlobalVariables::FindVariable(referenceId); }

FsmVariable* ResolveGlobal(const nlohmann::json& binding, std::int64_t& referenceId, std::string& error) {
    // The name wins when both keys are given: {"global": "Speed", "globalId": 12} looks up Speed
    // and ignores 12.
    if (auto it = binding.find("global"); it != binding.end()) {
        if (!it->is_string()) return error = Engine::FieldJson::Nested(".global", Engine::FieldJson::Expected("a global variable name", *it)), nullptr;
        const std::string name = it->get<std::string>();
        referenceId = FsmGlobalVariables::GetReferenceId(name);
        FsmVariable* found = FindGlobal(referenceId);
        if (!found) error = Engine::FieldJson::Nested(".global", "no global variable '" + name + "'");
        return found;
    }
    // at() throws when the key is absent, so callers must first check that one of the two global
    // keys exists.
    const nlohmann::json& id = binding.at("globalId");
    if (!id.is_number_integer()) return error = Engine::FieldJson::Nested(".globalId", Engine::FieldJson::Expected("an integer", id)), nullptr;
    referenceId = id.get<std::int64_t>();
    FsmVariable* found = FindGlobal(referenceId);
    if (!found) error = Engine::FieldJson::Nested(".globalId", "no global variable with referenceId " + std::to_string(referenceId));
    return found;
}

FsmVariable* ResolveLocal(const std::string& name, std::string& error) {
    if (!VariableResolver::current) return error = Engine::FieldJson::Nested(".var", "local variables are bound only while a graph is built"), nullptr;
    FsmVariable* found = VariableResolver::current->Find(name);
    if (!found) error = Engine::FieldJson::Nested(".var", "no variable '" + name + "'");
    return found;
}

static bool IsBindingKey(const std::string& key) { return key == "var" || key == "global" || key == "globalId"; }

bool IsBinding(const nlohmann::json& in) {
    if (!in.is_object()) return false;
    // One binding key is enough: {"var": "x", "value": 3} counts as a binding, and ExtraBindingKey
    // then returns "value".
    for (auto it = in.begin(); it != in.end(); ++it)
        if (IsBindingKey(it.key())) return true;
    return false;
}

std::string ExtraBindingKey(const nlohmann::json& in) {
    for (auto it = in.begin(); it != in.end(); ++it)
        if (!IsBindingKey(it.key())) return it.key();
    return "";
}

std::string WrongType(const FsmVariable& variable, const std::string& want) {
    return "variable '" + variable.name + "' holds " + variable.ValueTypeName() + ", not " + want;
}

}  // namespace ReferenceDetail

}  // namespace QvTool::Fsm
