#pragma once
// UIPopupTipCtrl: shows queued toast texts on one view (single mode: each frame the next text
// replaces the shown one) or on a ring of `maxItemCount` views (multiple mode: one text each time
// more than `tipInterval` seconds have passed since the last).
//
// The most recently created controller is the static `instance`; with `dontDestroy` it survives
// scene loads. The views are made once, when it starts: `item` and `maxItemCount - 1` clones of it
// beside it. Main thread only.

#include <deque>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Popup/UIPopupTipItem.h"

namespace QvTool {

class UIPopupTipCtrl : public Engine::Behaviour {
    ENGINE_TYPE(UIPopupTipCtrl, "QvTool.UIPopupTipCtrl", Engine::Behaviour)
public:
    Engine::Ref<UIPopupTipItem> item;
    bool allowMutiple = false;
    int maxItemCount = 3;
    float tipInterval = 0.5f;
    bool isRealTime = true;
    bool dontDestroy = true;
    std::vector<Engine::Ref<UIPopupTipItem>> items;
    int curIndex = 0;
    float preShowTime = 0.0f;
    std::deque<std::string> waitTips;

    static inline Engine::Ref<UIPopupTipCtrl> instance;

    /// Queues a text; without an instance logs "UIPopupTipCtrl- Debug To -<tip>" instead.
    static void ShowTip(const std::string& tip);
    /// Switches multiple mode; without an instance logs the warning "Popup Tip Not Found".
    static void SetMutiple(bool enableMut);
    /// The instance's interval; 0 without one. Setting it without an instance does nothing.
    static float TipInterval();
    static void SetTipInterval(float value);

    /// Unscaled real time when `isRealTime`, else game time.
    float CurTime() const;

    static void Reflect(Engine::Reflector<UIPopupTipCtrl>& r);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitMutiple();
    UIPopupTipItem* GetCurrentItem();
    void _ShowTip();
};

}  // namespace QvTool
