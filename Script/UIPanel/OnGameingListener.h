#pragma once
// OnGameingListener: mirrors the main menu's view switch into editor-bound events. When it starts it
// follows the menu's eventOnGaming and eventOnMenu and raises at once the event of the current view;
// when destroyed it stops following them.
//
// Fields: "onGameing", "onMenu". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace Rulo {

class UIMainMenuPanel;

class OnGameingListener : public Engine::Behaviour {
    ENGINE_TYPE(OnGameingListener, "Rulo.OnGameingListener", Engine::Behaviour)
public:
    Engine::EventList<> onGameing;
    Engine::EventList<> onMenu;

    void OnGaming() { onGameing.Invoke(); }
    void OnMenu() { onMenu.Invoke(); }

    static void Reflect(Engine::Reflector<OnGameingListener>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<UIMainMenuPanel> m_menu;
    Engine::EventToken m_gaming = 0;
    Engine::EventToken m_onMenu = 0;
};

}  // namespace Rulo
