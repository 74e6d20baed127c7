#pragma once
// TweenActs1<T>: an act sequence whose acts carry a T. Concrete sequences implement
// OnTweenActEnter (an act became current, or turned round) and may implement OnTweenActUpdate
// (the current act advanced).

#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/Debug.h"
#include "QvTools/Tween/Acts/TweenActParam1.h"
#include "QvTools/Tween/Acts/TweenActs.h"

namespace QvTool {

template <class T>
class TweenActs1 : public TweenActs {
public:
    std::vector<TweenActParam1<T>> actParams;

    /// The current act; nullptr when there is none.
    TweenActParam1<T>* CurAct() { return ValidIndex(mCurIndex) ? &actParams[static_cast<std::size_t>(mCurIndex)] : nullptr; }

    TweenActParam* GetCurrentActParam() override { return CurAct(); }
    float TotalDuration() const override {
        float sum = 0.0f;
        for (const TweenActParam1<T>& act : actParams) sum += act.duration;
        return sum;
    }
    int Count() const override { return static_cast<int>(actParams.size()); }
    std::type_index GetTargetType() const override { return typeid(T); }
    float GetStartTime(int index) const override {
        if (index >= Count()) return -1.0f;
        float sum = 0.0f;
        for (int i = 0; i < index; ++i) sum += actParams[static_cast<std::size_t>(i)].duration;
        return sum;
    }
    void OnStart() override {
        if (CurAct()) return;
        if (Count() > 0) {
            SetCurActIndex(IsForward() ? 0 : Count() - 1);
            return;
        }
        Engine::Debug::Log("Tween Act is Empty!!", sceneObject());
        mStarted = false;
        SetEnabled(false);
    }
    void OnUpdate() override {
        TweenActParam1<T>* act = CurAct();
        if (!act) return;
        act->OnUpdate(CurTime());
        OnTweenActUpdate(*act);
        act = CurAct();
        if (act && act->IsFinished()) SetCurActIndex(mCurIndex + (IsForward() ? 1 : -1));
    }
    bool IsFinishPlay() const override { return mStarted && !ValidIndex(mCurIndex); }
    void SetCurActIndex(int index) override {
        if (!ValidIndex(index)) {
            mCurIndex = -1;
            return;
        }
        mCurIndex = index;
        TweenActParam1<T>& act = actParams[static_cast<std::size_t>(index)];
        act.OnStart(CurTime(), Direction);
        OnTweenActEnter(act);
    }
    int CurActIndex() const override { return ValidIndex(mCurIndex) ? mCurIndex : -1; }

    void ResetToStart() override { ResetTo(0, TweenDirection::Forward); }
    void ResetToEnd() override { ResetTo(Count() - 1, TweenDirection::Reverse); }

protected:
    virtual void OnTweenActEnter(TweenActParam1<T>& act) = 0;
    virtual void OnTweenActUpdate(TweenActParam1<T>&) {}

    void OnPlayDirChange() override {
        TweenActParam1<T>* act = CurAct();
        if (!act) return;
        act->SetDir(Direction);
        // Mirror the elapsed time now: mirrored at the next update, the time until then would
        // still count forward and the object would step on before it turns.
        act->OnUpdate(CurTime());
        OnTweenActEnter(*act);
    }

private:
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }

    /// Stops and stands the sequence at the act's start in `direction`: factor 0, so the hooks show
    /// where that way begins.
    void ResetTo(int index, TweenDirection direction) {
        mStarted = false;
        if (Count() == 0) return;
        Direction = direction;
        mCurIndex = index;
        TweenActParam1<T>& act = actParams[static_cast<std::size_t>(index)];
        act.OnStart(CurTime(), direction);
        act.SetFactor(0.0f);
        act.needReverse = false;
        OnTweenActEnter(act);
        if (TweenActParam1<T>* current = CurAct()) OnTweenActUpdate(*current);
    }

    int mCurIndex = -1;
};

}  // namespace QvTool
