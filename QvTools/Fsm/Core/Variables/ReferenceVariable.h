#pragma once
// ReferenceVariable: the base of every action parameter. A parameter holds a constant, or refers to
// a variable: a bound local variable of the same machine, or a global variable by its referenceId.
// ReferenceVariable1<T>: the parameter of value type T; Value reads through the binding at every
// access and writes the constant or the bound local variable, never a global one.
//
// File form (Engine::FieldTraits below, so actions can reflect parameters as fields):
//   3.5 or {"value": 3.5}     a constant (any form the value type's FieldTraits read)
//   {"var": "x"}              the local variable x, which must hold a T
//   {"global": "Speed"}       the global variable Speed, by name (kept as its referenceId)
//   {"globalId": 12}          the global variable with referenceId 12
//   {"var": null}             uses a variable, none chosen (IsNone)
// "var" and a global key may both be given; the local variable is then the one read.
// Main thread only.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "QvTools/Fsm/Core/Variables/FsmValueInfo.h"
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

namespace QvTool::Fsm {

class Fsm;

class ReferenceVariable {
public:
    static constexpr const char* GlobalHeadText = "Globals/";

    virtual ~ReferenceVariable();

    /// True: the parameter refers to a variable; false: it holds a constant.
    bool useVariable = false;
    /// The bound local variable, or nullptr.
    FsmVariable* variableRef = nullptr;
    /// The referenceId of a bound global variable; -1 for none.
    std::int64_t referenceId = -1;

    /// True when the parameter uses a variable but none can be found: no local variable bound and no
    /// global variable with its referenceId. False for a constant.
    bool IsNone() const;
    bool IsNoneReference() const { return IsNone(); }
    /// useVariable and a referenceId other than -1.
    bool IsGlobalVariable() const;
    /// The global variable with referenceId; nullptr for -1 or a missing one.
    FsmVariable* GlobalVariableRef() const;

    /// "None" when IsNone, "Null Reference" when GetVariable() gives none (a constant too), else the
    /// variable's name, prefixed "Globals/" for a global one.
    virtual std::string GetDisplayName() const;
    /// 0 unless a value parameter says otherwise.
    virtual float ToFloat() const;
    virtual int ToInt() const;
    virtual bool IsNullVariable() const;
    /// The type FsmVariable1<T>.
    virtual const std::type_info& RefType() const = 0;
    /// T.
    virtual const std::type_info& ValueType() const = 0;
    /// nullptr for a constant; else the bound local variable, else the global one by referenceId.
    virtual FsmVariable* GetVariable() const = 0;
};

namespace ReferenceDetail {
template <class T>
struct IsNullable : std::false_type {};
template <class X>
struct IsNullable<Engine::Ref<X>> : std::true_type {};

/// The first global variable with that referenceId; nullptr for -1 or a missing asset or variable.
FsmVariable* FindGlobal(std::int64_t referenceId);
/// The global variable a binding names by "global" or "globalId", with its id in `referenceId`;
/// nullptr with an error text when there is none.
FsmVariable* ResolveGlobal(const nlohmann::json& binding, std::int64_t& referenceId, std::string& error);
/// The local variable "var" names through VariableResolver::current; nullptr with an error text.
FsmVariable* ResolveLocal(const std::string& name, std::string& error);
/// True for {"var": ...}, {"global": ...} or {"globalId": ...} forms.
bool IsBinding(const nlohmann::json& in);
/// The first key of a binding other than var, global and globalId; "" when there is none.
std::string ExtraBindingKey(const nlohmann::json& in);
/// "variable 'x' holds <have>, not <want>".
std::string WrongType(const FsmVariable& variable, const std::string& want);
}  // namespace ReferenceDetail

template <class T>
class ReferenceVariable1 : public ReferenceVariable {
public:
    using ValueT = T;

    /// The constant.
    T value{};
    /// Optional machine link set by Init; the runtime does not use it.
    Fsm* fsm = nullptr;

    /// Uses a variable, none bound: IsNone() is true.
    ReferenceVariable1() { useVariable = true; }
    /// A constant holding `constant`.
    ReferenceVariable1(T constant) : value(std::move(constant)) {}

    /// The constant; or the bound variable's current value; or a default T when the variable is
    /// missing or of another type.
    virtual const T& Value() const {
        if (!useVariable) return value;
        if (const FsmVariable1<T>* variable = Variable()) return variable->value;
        static const T none{};
        return none;
    }
    /// Replaces the constant, or writes the bound local variable; does nothing for a global one or a
    /// local variable of another type.
    virtual void SetValue(T v) {
        if (!useVariable) {
            value = std::move(v);
            return;
        }
        if (auto* local = dynamic_cast<FsmVariable1<T>*>(variableRef)) local->value = std::move(v);
    }
    /// Binds the local variable and sets useVariable; referenceId is kept (the local one is read first).
    virtual void SetFsmVariable(FsmVariable1<T>* fsmVari) {
        variableRef = fsmVari;
        useVariable = true;
    }
    virtual void Init(Fsm* f) { fsm = f; }

    /// GetVariable() as a variable of T; nullptr when it has another type.
    FsmVariable1<T>* Variable() const { return dynamic_cast<FsmVariable1<T>*>(GetVariable()); }

    FsmVariable* GetVariable() const override {
        if (!useVariable) return nullptr;
        if (variableRef) return variableRef;
        return ReferenceDetail::FindGlobal(referenceId);
    }
    const std::type_info& RefType() const override { return typeid(FsmVariable1<T>); }
    const std::type_info& ValueType() const override { return typeid(T); }
    /// True when IsNone; false for a parameter that uses a variable or holds a plain value; for a
    /// constant object, whether it is empty or destroyed.
    bool IsNullVariable() const override {
        if (IsNoneReference()) return true;
        if constexpr (ReferenceDetail::IsNullable<T>::value) return !useVariable && !value;
        else return false;
    }
    /// The text of Value.
    std::string ToString() const { return FsmValueInfo::Text(Value()); }

    /// True for nullptr, else IsNoneReference.
    static bool IsNullOrNone(const ReferenceVariable1* variable) { return !variable || variable->IsNoneReference(); }
};

}  // namespace QvTool::Fsm

namespace Engine {

/// Every parameter class (a ReferenceVariable1<T> or a class derived from one) reads the forms above.
template <class P>
    requires std::is_base_of_v<QvTool::Fsm::ReferenceVariable, P> && requires { typename P::ValueT; } &&
             std::is_default_constructible_v<P>
struct FieldTraits<P> {
    using T = typename P::ValueT;

    static void Copy(P& dst, const P& src, const RefRemap& remap) {
        FieldTraits<T>::Copy(dst.value, src.value, remap);
        dst.useVariable = src.useVariable;
        dst.variableRef = src.variableRef;
        dst.referenceId = src.referenceId;
    }
    static void ToJson(const P& param, nlohmann::json& out) {
        out = nlohmann::json::object();
        if (!param.useVariable) {
            FieldTraits<T>::ToJson(param.value, out["value"]);
            return;
        }
        out["var"] = param.variableRef ? nlohmann::json(param.variableRef->name) : nlohmann::json();
        if (param.referenceId != -1) out["globalId"] = param.referenceId;
    }
    static bool FromJson(P& param, const nlohmann::json& in, std::string& error) {
        namespace Detail = QvTool::Fsm::ReferenceDetail;
        if (!Detail::IsBinding(in)) {
            const bool wrapped = in.is_object() && in.size() == 1 && in.contains("value");
            T constant{};
            if (!FieldTraits<T>::FromJson(constant, wrapped ? in["value"] : in, error)) {
                if (wrapped) error = FieldJson::Nested(".value", error);
                return false;
            }
            param.value = std::move(constant);
            param.useVariable = false;
            param.variableRef = nullptr;
            param.referenceId = -1;
            return true;
        }
        if (const std::string extra = Detail::ExtraBindingKey(in); !extra.empty())
            return error = FieldJson::Nested("." + extra, "unknown key in a variable binding"), false;
        QvTool::Fsm::FsmVariable* local = nullptr;
        std::int64_t referenceId = -1;
        const std::string want = QvTool::Fsm::FsmValueInfo::NameOf<T>();
        if (auto it = in.find("var"); it != in.end() && !it->is_null()) {
            if (!it->is_string()) return error = FieldJson::Nested(".var", FieldJson::Expected("a variable name", *it)), false;
            local = Detail::ResolveLocal(it->template get<std::string>(), error);
            if (!local) return false;
            if (!dynamic_cast<QvTool::Fsm::FsmVariable1<T>*>(local)) return error = Detail::WrongType(*local, want), false;
        }
        if (in.contains("global") || in.contains("globalId")) {
            QvTool::Fsm::FsmVariable* global = Detail::ResolveGlobal(in, referenceId, error);
            if (!global) return false;
            if (!dynamic_cast<QvTool::Fsm::FsmVariable1<T>*>(global)) return error = Detail::WrongType(*global, want), false;
        }
        param.useVariable = true;
        param.variableRef = local;
        param.referenceId = referenceId;
        return true;
    }
};

}  // namespace Engine
