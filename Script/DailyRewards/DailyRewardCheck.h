#pragma once
// DailyRewardCheck: the daily reward's marker on the main screen and the opener of its popup. The
// marker goDaily is active exactly while the reward is due; it is refreshed when the component
// starts and whenever the popup stack has become empty after the marker opened the popup. It
// listens to the popup stack (once, however often it is clicked) until the marker has hidden.
//
// Fields: "goDaily", "prbPanel"; bindable "OnClickSignIn". Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Script/DailyRewards/DailyRewardPanel.h"

namespace QvTool {
class UIPopupWindowPanel;
}  // namespace QvTool

namespace Rulo {

class DailyRewardCheck : public Engine::Behaviour {
    ENGINE_TYPE(DailyRewardCheck, "Rulo.DailyRewardCheck", Engine::Behaviour)
public:
    Engine::Ref<Engine::SceneObject> goDaily;
    Engine::Ref<DailyRewardPanel> prbPanel;
    /// The popup opened last.
    Engine::Ref<DailyRewardPanel> pnl;

    void Refresh();
    void OnClickSignIn();
    /// A change of the popup stack's current window.
    void OnClose(QvTool::UIPopupWindowPanel* previous, QvTool::UIPopupWindowPanel* current);

    static void Reflect(Engine::Reflector<DailyRewardCheck>& r);

protected:
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void StopListening();

    Engine::EventToken m_token = 0;
};

}  // namespace Rulo
