#pragma once
// RuloTip: the bubble over the head of a drag path, showing the number the head carries. Animator
// states "Show" and "Hide".
//
// Fields: "animator", "txtNumber". Main thread only.

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Rulo {

class RuloItem;

class RuloTip : public Engine::Behaviour {
    ENGINE_TYPE(RuloTip, "Rulo.RuloTip", Engine::Behaviour)
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> txtNumber;
    bool curStateIsShow = false;

    /// The text shows the target cell's Number, or the view's markNumber when the cell is free;
    /// plays "Show" and moves to the target's world position.
    void Show(RuloItem* target);
    /// Plays "Hide" only when shown.
    void Hide();

    static void Reflect(Engine::Reflector<RuloTip>& r);

private:
    void Play(const char* name);
};

}  // namespace Rulo
