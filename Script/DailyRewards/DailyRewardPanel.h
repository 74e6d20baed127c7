#pragma once
// DailyRewardPanel: the daily reward popup: the bombs owned and a watch-video button (goAd) that,
// after a video that earned its reward, adds two bombs, stores today, asks for a save, shows the
// taken state (goGeted) and closes. A failed or early-closed video changes nothing.
//
// The popup manager makes one instance and reuses it. Each time it is shown it reads whether
// today's reward is still due (isAdded = not due) and sets its buttons to match, so a new day
// that starts during a long session can be taken; it grants at most once per showing.
//
// Fields: "txtBombCount", "goAd", "goGeted". Bindable: "OnClickAd", and "OnClicked" (grants without
// a video: a debug control, not for shipped scenes). Main thread only.

#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace Rulo {

class DailyRewardPanel : public QvTool::Singleton<DailyRewardPanel> {
    ENGINE_TYPE(DailyRewardPanel, "Rulo.DailyRewardPanel", QvTool::Singleton<DailyRewardPanel>)
public:
    static constexpr int RewardBombs = 2;

    Engine::Ref<Engine::Text> txtBombCount;
    Engine::Ref<Engine::SceneObject> goAd;
    Engine::Ref<Engine::SceneObject> goGeted;
    bool isAdded = false;

    void RefreshCount();
    void OnClickAd();
    void OnFinished() { AddCount(); }
    void OnClicked() { AddCount(); }
    void AddCount();

    static void Reflect(Engine::Reflector<DailyRewardPanel>& r);

protected:
    void OnEnable() override;

private:
    void ShowTaken(bool taken);
};

}  // namespace Rulo
