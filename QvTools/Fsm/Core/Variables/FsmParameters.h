#pragma once
// The parameter families and the concrete parameter types of actions.
//
// Each is a ReferenceVariable1 of its value type (ReferenceVariable.h says how it reads, writes and
// is written in files). Default-constructed, a parameter uses a variable with none chosen;
// constructed from a value it is a constant (an implicit conversion, so action constructors write
// `FsmFloat time = 1.0f;`). Object values are Engine::Ref<X>; list values std::vector<E>.
// Where a family and a concrete class share a name, the concrete class is the family with its
// default argument: `FsmObject<>` holds any engine object. Main thread only.

#include <string>
#include <vector>

#include "QvTools/Fsm/Core/Variables/FsmVariables.h"
#include "QvTools/Fsm/Core/Variables/ReferenceVariable.h"

namespace QvTool::Fsm {

class QvFsm;

/// Base of plain values.
template <class T>
class ReferenceValueVariable : public ReferenceVariable1<T> {
public:
    using ReferenceVariable1<T>::ReferenceVariable1;
};

/// An engine object of class X (Engine::Ref<X>).
template <class X = Engine::Object>
class FsmObject : public ReferenceVariable1<Engine::Ref<X>> {
public:
    using ReferenceVariable1<Engine::Ref<X>>::ReferenceVariable1;
    FsmObject() = default;
    FsmObject(X* object) : ReferenceVariable1<Engine::Ref<X>>(Engine::Ref<X>(object)) {}

    /// For a parameter that uses a variable: the value is empty or destroyed; for a constant: the
    /// constant is.
    bool IsNullVariable() const override { return !this->Value(); }
    /// Nothing chosen: a binding that names no variable, or an empty constant. A parameter bound to a
    /// variable counts as chosen whatever the variable holds now.
    bool IsUnset() const { return this->IsNone() || (!this->useVariable && !this->value); }
};

/// A component of class X.
template <class X = Engine::Component>
class FsmComponent : public FsmObject<X> {
public:
    using FsmObject<X>::FsmObject;

    /// The scene object of the constant component; nullptr when it is empty or destroyed. Reads the
    /// constant only, not a bound variable.
    Engine::SceneObject* sceneObject() const {
        X* component = this->value.Get();
        return component ? component->sceneObject() : nullptr;
    }
    /// The transform of the constant component; nullptr as above.
    Engine::Transform* transform() const {
        X* component = this->value.Get();
        return component ? component->transform() : nullptr;
    }
    /// Stores as the constant the first X on `target` (with `inClildren`, on it or below it);
    /// useVariable is unchanged. A null target stores none.
    void InitComponent(Engine::SceneObject* target, bool inClildren) {
        if (!target) {
            this->value = nullptr;
            return;
        }
        this->value = inClildren ? target->template GetComponentInChildren<X>(true) : target->template GetComponent<X>();
    }
};

template <class X = Engine::Behaviour>
class FsmBehaviour : public FsmComponent<X> {
public:
    using FsmComponent<X>::FsmComponent;
};

template <class X = Engine::Behaviour>
class FsmScriptBehaviour : public FsmBehaviour<X> {
public:
    using FsmBehaviour<X>::FsmBehaviour;
};

/// An enumeration value (read by name when the enum declares its names).
template <class T>
class FsmEnum : public ReferenceValueVariable<T> {
public:
    using ReferenceValueVariable<T>::ReferenceValueVariable;
};

/// A list of E.
template <class E>
class FsmList : public ReferenceVariable1<std::vector<E>> {
public:
    using ReferenceVariable1<std::vector<E>>::ReferenceVariable1;

    /// The element at `index`; a default E when the index is outside 0..Count()-1.
    E operator[](int index) const {
        const std::vector<E>& list = this->Value();
        if (index < 0 || index >= static_cast<int>(list.size())) return E{};
        return list[static_cast<std::size_t>(index)];
    }
    int Count() const { return static_cast<int>(this->Value().size()); }
    int Length() const { return Count(); }
};

/// A list of engine objects of class X.
template <class X = Engine::Object>
class FsmListObject : public FsmList<Engine::Ref<X>> {
public:
    using FsmList<Engine::Ref<X>>::FsmList;
};
template <class X = Engine::Component>
class FsmListCompontent : public FsmListObject<X> {
public:
    using FsmListObject<X>::FsmListObject;
};
template <class X = Engine::Behaviour>
class FsmListBehaviour : public FsmListCompontent<X> {
public:
    using FsmListCompontent<X>::FsmListCompontent;
};
template <class X = Engine::Behaviour>
class FsmListScriptBehaviour : public FsmListBehaviour<X> {
public:
    using FsmListBehaviour<X>::FsmListBehaviour;
};

using FsmBool = ReferenceValueVariable<bool>;
using FsmInt = ReferenceValueVariable<int>;

class FsmFloat : public ReferenceValueVariable<float> {
public:
    using ReferenceValueVariable<float>::ReferenceValueVariable;
    /// Value truncated toward zero (-2.7 gives -2).
    int ToInt() const override { return static_cast<int>(Value()); }
    float ToFloat() const override { return Value(); }
};

class FsmString : public ReferenceValueVariable<std::string> {
public:
    using ReferenceValueVariable<std::string>::ReferenceValueVariable;
    FsmString(const char* text) : ReferenceValueVariable<std::string>(std::string(text)) {}
    bool IsNullOrEmpty() const { return Value().empty(); }
};

using FsmVector2 = ReferenceValueVariable<Engine::Vector2>;
using FsmVector3 = ReferenceValueVariable<Engine::Vector3>;
using FsmColor = ReferenceValueVariable<Engine::Color>;
using FsmRect = ReferenceValueVariable<Engine::Rect>;
using FsmQuaternion = ReferenceValueVariable<Engine::Quaternion>;
using FsmRangeFloat = ReferenceValueVariable<RangeFloat>;
using FsmAnimationCurve = ReferenceValueVariable<Engine::AnimationCurve>;

/// An editor-bound event list. No conversion from a value: it is set from data.
class FsmBoundEvent : public ReferenceValueVariable<Engine::EventList<>> {
public:
    FsmBoundEvent() = default;
    /// Invokes the constant list, or the bound variable's list; nothing when none is found.
    void Invoke();
};

using FsmSceneObject = FsmObject<Engine::SceneObject>;
using FsmTexture2D = FsmObject<Engine::Texture2D>;
using FsmMaterial = FsmObject<Engine::Material>;
using FsmSprite = FsmObject<Engine::Sprite>;

using FsmTransform = FsmComponent<Engine::Transform>;
using FsmRectTransform = FsmComponent<Engine::RectTransform>;
using FsmCollider2D = FsmComponent<Engine::Collider2D>;

class FsmAnimator : public FsmBehaviour<Engine::Animator> {
public:
    using FsmBehaviour<Engine::Animator>::FsmBehaviour;
    /// Plays `stateName` on the constant animator when it is alive; reads the constant only.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = Engine::Animator::kKeepTime);
};

using QvFsmVariable = FsmScriptBehaviour<QvFsm>;

using FsmIntList = FsmList<int>;
using FsmFloatList = FsmList<float>;
using FsmBoolList = FsmList<bool>;
using FsmColorList = FsmList<Engine::Color>;
using FsmAnimationCurveList = FsmList<Engine::AnimationCurve>;
using FsmQuaternionList = FsmList<Engine::Quaternion>;
using FsmStringList = FsmList<std::string>;
using FsmVector2List = FsmList<Engine::Vector2>;
using FsmVector3List = FsmList<Engine::Vector3>;

using FsmSpriteList = FsmListObject<Engine::Sprite>;
using FsmTexture2DList = FsmListObject<Engine::Texture2D>;
using FsmMaterialList = FsmListObject<Engine::Material>;
using FsmSceneObjectList = FsmListObject<Engine::SceneObject>;
using FsmObjectList = FsmListObject<Engine::Object>;

using FsmTransformList = FsmListCompontent<Engine::Transform>;
using FsmCollider2DList = FsmListCompontent<Engine::Collider2D>;
using FsmComponentList = FsmListCompontent<Engine::Component>;

using FsmAnimatorList = FsmListBehaviour<Engine::Animator>;
using FsmBehaviourList = FsmListBehaviour<Engine::Behaviour>;

using FsmScriptBehaviourList = FsmListScriptBehaviour<Engine::Behaviour>;
using FsmQvFsmList = FsmListScriptBehaviour<QvFsm>;

}  // namespace QvTool::Fsm
