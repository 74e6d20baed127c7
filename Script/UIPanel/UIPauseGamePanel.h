#pragma once
// UIPauseGamePanel: the pause popup: Back to menu (the board keeps its game, whose board text the
// save record holds in memory, so Play continues it), Restart and Resume.
//
// Restart takes the menu's restart test: while the board runs an effect it is refused with the
// "disabled" sound and the popup stays open, so no step of the old game acts on the new one.
//
// Bindable: "OnClickBackMenu", "OnClickRestart", "OnClickResume". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"

namespace Rulo {

class UIPauseGamePanel : public Engine::Behaviour {
    ENGINE_TYPE(UIPauseGamePanel, "Rulo.UIPauseGamePanel", Engine::Behaviour)
public:
    void OnClickBackMenu();
    void OnClickRestart();
    void OnClickResume();

    static void Reflect(Engine::Reflector<UIPauseGamePanel>& r);

protected:
    void OnEnable() override;
};

}  // namespace Rulo
