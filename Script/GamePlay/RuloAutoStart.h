#pragma once
// RuloAutoStart: plays endless games on a board by itself, for a scene that has no menu yet. When it
// starts it opens the board for play and continues the level's saved board (or starts a fresh game);
// a lost game forgets its saved board and a new game begins restartDelay seconds later.
//
// Fields: "ruloCtrl", "level", "restartDelay"; bindable "OnClickBomb". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

namespace Rulo {

class RuloCtrl;

class RuloAutoStart : public Engine::Behaviour {
    ENGINE_TYPE(RuloAutoStart, "Rulo.RuloAutoStart", Engine::Behaviour)
public:
    Engine::Ref<Rulo::RuloCtrl> ruloCtrl;
    Engine::Ref<SObj_RuloLevel> level;
    /// Game seconds between a lost game and the next one.
    float restartDelay = 2.0f;

    /// The saved board when there is one, else a fresh game.
    void Play();
    /// The bomb button: toggles bomb mode when the board takes input and a bomb is owned, else refuses
    /// with the "disabled" sound.
    void OnClickBomb();

    static void Reflect(Engine::Reflector<RuloAutoStart>& r);

protected:
    void Start() override { Play(); }

private:
    void OnFailed();
};

}  // namespace Rulo
