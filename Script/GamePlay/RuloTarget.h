#pragma once
// RuloTarget: the token of one next number in the next-number tray. It appears ("bear"), flies to
// the cell it lands on and writes its number there, or falls away when the game is lost. Animator
// states "bear" and "default".
//
// Fields: "tAniParent", "animator", "txtNum", "onRefresh". Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text.h"

namespace Rulo {

class RuloItem;

class RuloTarget : public Engine::Behaviour {
    ENGINE_TYPE(RuloTarget, "Rulo.RuloTarget", Engine::Behaviour)
public:
    /// The moving part of the token.
    Engine::Ref<Engine::Transform> tAniParent;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> txtNum;
    /// Raised with the number on every refresh.
    Engine::EventList<int> onRefresh;

    int lastNum = 0;
    bool isFlying = false;
    std::function<void()> curFalldownCB;

    /// lastNum = num, the text shows it, onRefresh(num), Bear().
    void Refresh(int num);
    /// "hintShow", the moving part back at rest, "bear".
    void Bear();
    void PlayAnim(std::string_view name);
    /// Flies to the view; on arrival the cell takes lastNum, the view plays "bear", soundName plays
    /// and the token rests. `landed` (may be empty) decides at arrival whether the landing still
    /// belongs to the running game; when it answers false the token only rests.
    void FlyToTarget(RuloItem* item, float flyTime, const std::string& soundName,
                     std::function<bool()> landed = {});
    /// Drops 1500 units in 0.6 s on "QuadEaseIn" while tilting to a random angle within 20 degrees.
    void FallDown();
    void SetFallDownCallback(std::function<void()> done) { curFalldownCB = std::move(done); }
    void OnFallDownDone();

    static void Reflect(Engine::Reflector<RuloTarget>& r);
};

}  // namespace Rulo
