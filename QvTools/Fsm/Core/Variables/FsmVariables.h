#pragma once
// The storage bases of variables and the concrete variable types, each fixing one value type.
//
// Object values are Engine::Ref<X> (they test false once the object is destroyed), lists are
// std::vector<E>. A variable of a type without an alias below is a plain FsmVariable1<T>.
// Main thread only.

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Common/DataStructure/RangeFloat.h"
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

namespace QvTool::Fsm {

class QvFsm;

/// Base of plain values.
template <class T>
class _FsmValueVariable : public FsmVariable1<T> {};

/// Base of object values; T is Engine::Ref<X>. `_FsmVarObject<>` holds any engine object.
template <class T = Engine::Ref<Engine::Object>>
class _FsmVarObject : public FsmVariable1<T> {
public:
    /// True when the value is empty or its object was destroyed.
    bool IsNullReference() const override { return !this->value; }
};

/// Base of component values; T is Engine::Ref<X> of a component class. `_FsmVarComponent<>` holds any component.
template <class T = Engine::Ref<Engine::Component>>
class _FsmVarComponent : public _FsmVarObject<T> {
public:
    Engine::SceneObject* ComponentOwner() const override {
        auto* component = this->value.Get();
        return component ? component->sceneObject() : nullptr;
    }
};

/// `_FsmVarBehaviour<>` holds any enable-able component.
template <class T = Engine::Ref<Engine::Behaviour>>
class _FsmVarBehaviour : public _FsmVarComponent<T> {};

/// `_FsmVarScriptBehaviour<>` holds any script component.
template <class T = Engine::Ref<Engine::Behaviour>>
class _FsmVarScriptBehaviour : public _FsmVarBehaviour<T> {};

/// Base of list values of element type E.
template <class E>
class _FsmVarList : public FsmVariable1<std::vector<E>> {
public:
    bool IsArrayOrList() const override { return true; }
};

using _FsmVarBool = _FsmValueVariable<bool>;
using _FsmVarInt = _FsmValueVariable<int>;
using _FsmVarFloat = _FsmValueVariable<float>;
using _FsmVarString = _FsmValueVariable<std::string>;
using _FsmVarVector2 = _FsmValueVariable<Engine::Vector2>;
using _FsmVarVector3 = _FsmValueVariable<Engine::Vector3>;
using _FsmVarColor = _FsmValueVariable<Engine::Color>;
using _FsmVarRect = _FsmValueVariable<Engine::Rect>;
using _FsmVarQuaternion = _FsmValueVariable<Engine::Quaternion>;
using _FsmVarAnimationCurve = _FsmValueVariable<Engine::AnimationCurve>;
using _FsmVarRangeFloat = _FsmValueVariable<RangeFloat>;

using _FsmVarSceneObject = _FsmVarObject<Engine::Ref<Engine::SceneObject>>;
using _FsmVarDataAsset = _FsmVarObject<Engine::Ref<Engine::Asset>>;
using _FsmVarSprite = _FsmVarObject<Engine::Ref<Engine::Sprite>>;
using _FsmVarTexture2D = _FsmVarObject<Engine::Ref<Engine::Texture2D>>;
using _FsmVarMaterial = _FsmVarObject<Engine::Ref<Engine::Material>>;

using _FsmVarTransform = _FsmVarComponent<Engine::Ref<Engine::Transform>>;
using _FsmVarRectTransform = _FsmVarComponent<Engine::Ref<Engine::RectTransform>>;
using _FsmVarCollider2D = _FsmVarComponent<Engine::Ref<Engine::Collider2D>>;

using _FsmVarAnimator = _FsmVarBehaviour<Engine::Ref<Engine::Animator>>;
using _FsmVarCamera = _FsmVarBehaviour<Engine::Ref<Engine::Camera>>;
using _FsmVarCanvasGroup = _FsmVarBehaviour<Engine::Ref<Engine::CanvasGroup>>;

using _FsmVarFsm = _FsmVarScriptBehaviour<Engine::Ref<QvFsm>>;

using _FsmBoundEvent = FsmVariable1<Engine::EventList<>>;

using _FsmVarListInt = _FsmVarList<int>;
using _FsmVarListFloat = _FsmVarList<float>;
using _FsmVarListBool = _FsmVarList<bool>;
using _FsmVarListColor = _FsmVarList<Engine::Color>;
using _FsmVarListAnimationCurve = _FsmVarList<Engine::AnimationCurve>;
using _FsmVarListQuaternion = _FsmVarList<Engine::Quaternion>;
using _FsmVarListString = _FsmVarList<std::string>;
using _FsmVarListVector2 = _FsmVarList<Engine::Vector2>;
using _FsmVarListVector3 = _FsmVarList<Engine::Vector3>;
using _FsmVarListSprite = _FsmVarList<Engine::Ref<Engine::Sprite>>;
using _FsmVarListTexture2D = _FsmVarList<Engine::Ref<Engine::Texture2D>>;
using _FsmVarListMaterial = _FsmVarList<Engine::Ref<Engine::Material>>;
using _FsmVarListTransform = _FsmVarList<Engine::Ref<Engine::Transform>>;
using _FsmVarListCollider2D = _FsmVarList<Engine::Ref<Engine::Collider2D>>;
using _FsmVarListAnimator = _FsmVarList<Engine::Ref<Engine::Animator>>;
using _FsmVarListSceneObject = _FsmVarList<Engine::Ref<Engine::SceneObject>>;
using _FsmVarListObject = _FsmVarList<Engine::Ref<Engine::Object>>;
using _FsmVarListComponent = _FsmVarList<Engine::Ref<Engine::Component>>;
using _FsmVarListBehaviour = _FsmVarList<Engine::Ref<Engine::Behaviour>>;
using _FsmVarListScriptBehaviour = _FsmVarList<Engine::Ref<Engine::Behaviour>>;
using _FsmVarListQvFsm = _FsmVarList<Engine::Ref<QvFsm>>;

}  // namespace QvTool::Fsm
