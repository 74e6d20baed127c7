#pragma once
// TapOpenPanelLevels_Mini<TPanel, TLevel>: a level entry button that remembers how many levels of
// its list were finished; the count only grows. The derived class stores it
// (GetCurFinishCount / SetCurFinishCount). When started and at every change it raises
// `onLevelRefresh` with the count. Closing the panel stores the panel's current level index;
// completing the list stores the level count. Main thread only.

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/EventList.h"
#include "Engine/Platform/Application.h"
#include "QvSystem/Puzzle/TapOpenPanelLevels.h"

namespace QvPuzzle {

template <class TPanel, class TLevel>
class TapOpenPanelLevels_Mini : public TapOpenPanelLevels<TPanel, TLevel> {
    using Levels = TapOpenPanelLevels<TPanel, TLevel>;

public:
    /// Raised with the finished count.
    Engine::EventList<int> onLevelRefresh;

    /// ClearLevel(), then the base completion.
    void OnFinished() override {
        ClearLevel();
        Levels::OnFinished();
    }
    /// Stores the closed panel's current level index (nothing when the panel is gone).
    void OnClosePanel() override {
        if (this->curPanel) SetData(this->curPanel->GetCurLevelIndex());
    }
    virtual int GetCurFinishCount() = 0;
    virtual void SetCurFinishCount(int count) = 0;
    /// The whole list counts as finished.
    virtual void ClearLevel() { SetData(this->LevelCount()); }

    /// Stores min(LevelCount(), count) when that is above the finished count, then RefreshEvent();
    /// otherwise nothing (in the editor a line says why).
    void SetData(int count) {
        const int a = std::min(this->LevelCount(), count);
        const int finished = GetCurFinishCount();
        if (a > finished) {
            SetCurFinishCount(a);
            RefreshEvent();
        } else if (Engine::Application::isEditor()) {
            Engine::Debug::Log("Mini Level - 设置关卡数据失败当前传入数量" + std::to_string(a) + " 小于或等于历史完成数量" +
                               std::to_string(finished) + " 当前关卡总数：" + std::to_string(this->LevelCount()));
        }
    }
    /// Raises `onLevelRefresh` with the finished count.
    void RefreshEvent() { onLevelRefresh.Invoke(GetCurFinishCount()); }
    /// GetLevels() at the finished count clamped to the list; none for an empty list.
    Engine::Ref<TLevel> GetCurIndexLevel() {
        const auto list = this->GetLevels();
        if (list.empty()) return nullptr;
        return list[std::clamp(GetCurFinishCount(), 0, static_cast<int>(list.size()) - 1)];
    }

protected:
    void Start() override { RefreshEvent(); }

    template <class S>
    static void ReflectBase(Engine::Reflector<S>& r) {
        Levels::ReflectBase(r);
        r.Field("onLevelRefresh", &S::onLevelRefresh);
    }
};

}  // namespace QvPuzzle
