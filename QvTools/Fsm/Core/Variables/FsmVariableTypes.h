#pragma once
// FsmVariableTypes: the variable types graph files and the global-variables asset name.
//
// Built in: "bool", "int", "float", "string", "vector2", "vector3", "color", "rect", "quaternion",
// "animationCurve", "rangeFloat"; "sceneObject", "object", "dataAsset", "sprite", "texture2D",
// "material"; "transform", "rectTransform", "collider2D", "component"; "animator", "camera",
// "canvasGroup", "behaviour"; "fsm", "scriptBehaviour"; "boundEvent"; "list<E>" for E among
// int, float, bool, color, animationCurve, quaternion, string, vector2, vector3, sprite, texture2D,
// material, transform, collider2D, animator, sceneObject, object, component, behaviour,
// scriptBehaviour, fsm; and "FsmVariable<P>" for a parameter type P ("FsmVariable<FsmSceneObject>").
// Other families add theirs with Register from their registration function. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

namespace QvTool::Fsm {

struct FsmVariableTypes {
    using Factory = std::function<std::unique_ptr<FsmVariable>()>;

    /// Makes `typeName` known; registering a name again replaces its factory.
    static void Register(const std::string& typeName, Factory factory);
    template <class V>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::unique_ptr<FsmVariable>(new V()); });
    }
    /// A new variable of that type with a default value; nullptr for an unknown name.
    static std::unique_ptr<FsmVariable> Create(std::string_view typeName);
    /// The known names, in registration order.
    static std::vector<std::string> Names();

    /// Registers the built-in names above (once; RegisterFsmGraphTypes calls it).
    static void RegisterBuiltins();
};

}  // namespace QvTool::Fsm
