#pragma once
// UIPopupTipItem: one toast view, a text and the animator that plays its "PopupTip" state.
// Without a text or an animator the missing part is skipped. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace QvTool {

class UIPopupTipItem : public Engine::Behaviour {
    ENGINE_TYPE(UIPopupTipItem, "QvTool.UIPopupTipItem", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> txtTip;
    Engine::Ref<Engine::Animator> anim;
    std::string clipName = "PopupTip";

    /// Sets the text and plays `clipName` on layer 0 from its start.
    void ShowTip(const std::string& tip);
    /// Stops the animator's playback.
    void StopTip();
    /// The animator's clock: unscaled time when `isRealTime`, else game time.
    void SetReadTime(bool isRealTime);

    static void Reflect(Engine::Reflector<UIPopupTipItem>& r);
};

}  // namespace QvTool
