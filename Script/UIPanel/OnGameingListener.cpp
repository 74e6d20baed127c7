/*
 * Forwards the menu's two view events to the bound event lists, keeping the tokens from Start so
 * that OnDestroy can unsubscribe.
 */
#include "Script/UIPanel/OnGameingListener.h"

#include "Script/UIPanel/UIMainMenuPanel.h"

namespace Rulo {

void OnGameingListener::Start() {
    UIMainMenuPanel* menu = UIMainMenuPanel::instance();
    if (!menu) return;
    m_menu = menu;
    Engine::Ref<OnGameingListener> self(this);
    m_gaming = menu->eventOnGaming.AddListener([self] {
        if (self) self->OnGaming();
    });
    m_onMenu = menu->eventOnMenu.AddListener([self] {
        if (self) self->OnMenu();
    });
    // Raises the present view by hand, because the subscriptions report only later switches.
    if (menu->IsGameing()) OnGaming();
    else OnMenu();
}

void OnGameingListener::OnDestroy() {
    // Empty when Start found no menu, in which case there is nothing to remove.
    if (!m_menu) return;
    m_menu->eventOnGaming.RemoveListener(m_gaming);
    m_menu->eventOnMenu.RemoveListener(m_onMenu);
}

void OnGameingListener::Reflect(Engine::Reflector<OnGameingListener>& r) {
    r.Field("onGameing", &OnGameingListener::onGameing).Field("onMenu", &OnGameingListener::onMenu);
}

}  // namespace Rulo
