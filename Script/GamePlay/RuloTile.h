#pragma once
// RuloTile: the background tile of one grid position, drawn under the cell views. It shows under a
// free cell ("show") and rests under a piece ("default"), following every number its view shows, and
// carries the marker of a cell announced for a next number. Animator states: "show", "default",
// "emerge", "jump".
//
// Fields: "goParent", "animator", "imgNextInfo". Main thread only.

#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Script/GamePlay/Data/RuloElement.h"

namespace Rulo {

class RuloTile : public Engine::Behaviour {
    ENGINE_TYPE(RuloTile, "Rulo.RuloTile", Engine::Behaviour)
public:
    /// The visible part; hidden for a hole.
    Engine::Ref<Engine::SceneObject> goParent;
    Engine::Ref<Engine::Animator> animator;
    /// The marker of an announced cell.
    Engine::Ref<Engine::Image> imgNextInfo;

    RuloElement* curElement() const { return m_element; }

    /// curElement = element; goParent shown exactly when the cell is not a hole.
    void Refresh(RuloElement* element);
    /// The marker shows exactly when num is above 0.
    void SetNextInfo(int num);
    /// "show" when isShow, else "default".
    void SetShowOrHide(bool isShow);
    /// SetShowOrHide(num == 0): the listener of the view's shown numbers.
    void SetShowOrHideNum(int num) { SetShowOrHide(num == 0); }
    /// Plays the state from its start on layer 0 when the animator's object is active.
    void PlayAnim(std::string_view name);
    /// Shows goParent and plays "emerge".
    void ForceShow();

    static void Reflect(Engine::Reflector<RuloTile>& r);

private:
    RuloElement* m_element = nullptr;
};

}  // namespace Rulo
