#pragma once
// FsmVariable: a named, typed value of a state machine or of the global-variables asset.
// FsmVariable1<T>: the variable of value type T; every concrete variable is one (FsmVariables.h).
//
// A machine owns its variables and the asset its globals; parameters point at a variable without
// owning it, so code that looks a variable up by name and every parameter bound to it share the
// same value. Main thread only.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "QvTools/Fsm/Core/Variables/FsmValueInfo.h"

namespace Engine {
class SceneObject;
}

namespace QvTool::Fsm {

class FsmVariable {
public:
    virtual ~FsmVariable();

    std::string name;
    /// Identity of a global variable, unique within its asset; unused for local variables.
    std::int64_t referenceId = 0;

    /// True for list variables.
    virtual bool IsArrayOrList() const;
    /// The scene object that carries a component value; nullptr for other values, empty or destroyed ones.
    virtual Engine::SceneObject* ComponentOwner() const;
    /// "FsmVariable Name<name>"; typed variables say "<type> name: value".
    virtual std::string ToInfo() const;
    /// The value's type.
    virtual const std::type_info& VariableType() const = 0;
    /// The value type's short name ("float", "List<Transform>"; see FsmValueInfo).
    virtual std::string ValueTypeName() const = 0;
    /// True, except for an object variable that holds a live object.
    virtual bool IsNullReference() const;

    /// Reads the value from its file form (the value type's FieldTraits). False with an error text,
    /// the value unchanged, on a value of the wrong kind.
    virtual bool ValueFromJson(const nlohmann::json& in, std::string& error) = 0;
    virtual void ValueToJson(nlohmann::json& out) const = 0;
};

template <class T>
class FsmVariable1 : public FsmVariable {
public:
    T value{};

    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }

    const std::type_info& VariableType() const override { return typeid(T); }
    std::string ValueTypeName() const override { return FsmValueInfo::NameOf<T>(); }
    /// "<float> speed: 2.5".
    std::string ToInfo() const override {
        return "<" + FsmValueInfo::NameOf<T>() + "> " + name + ": " + FsmValueInfo::Text(value);
    }

    bool ValueFromJson(const nlohmann::json& in, std::string& error) override {
        if constexpr (Engine::ReflectableField<T>) return Engine::FieldTraits<T>::FromJson(value, in, error);
        else return error = "values of type " + FsmValueInfo::NameOf<T>() + " are not read from files", false;
    }
    void ValueToJson(nlohmann::json& out) const override {
        if constexpr (Engine::ReflectableField<T>) Engine::FieldTraits<T>::ToJson(value, out);
        else out = nullptr;
    }
};

}  // namespace QvTool::Fsm
