#pragma once
// ArrayFadeBase<T, N, U>: a fade of one property of every target component in a list.
//
// Together (oneByOne false): all targets are held at their start values while the delay runs,
// then fade at once; the action finishes when the fade time is over. One by one: each target
// fades in turn over the fade time, whose timer restarts when the target becomes current, that is
// when the previous one ended; with a `distance` gap the gap is waited out on top of that running
// timer, so every target after the first shows only the rest of its fade (a gap as long as `time`
// makes it jump to the end value). A missing or destroyed entry is skipped (in one-by-one mode one
// frame later), and so is an entry added after enter, which has no recorded start value. The finish
// writes exactly the end value to every live entry. Main thread only.

#include <vector>

#include "QvTools/Fsm/Actions/Fade/_ArrayFadeBase.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

template <class T, class N, class U>
class ArrayFadeBase : public _ArrayFadeBase<N, U> {
public:
    /// The targets.
    FsmListCompontent<T> scripts;
    /// Fade the targets one after another instead of together.
    bool oneByOne = false;
    /// One by one: seconds waited after a target becomes current before it is written.
    FsmFloat distance = FsmFloat(0.0f);
    /// Run time: gap time waited so far for the current target.
    float curDis = 0.0f;
    /// Run time: the target being faded one by one.
    Engine::Ref<T> mCurScript;
    /// Run time: its index in `scripts`.
    int mIndex = 0;

    /// Records the start value of every entry in fromScriptValues.
    virtual void OnScriptEnter() = 0;
    /// Writes `value` to the faded property of a live target.
    virtual void SetValue(T& target, U value) = 0;

    /// The current target, or nullptr when it is missing or destroyed.
    T* currentScript() const { return mCurScript.Get(); }
    /// A target other than the current one becomes current: the fade timer restarts and the gap
    /// count goes back to 0. The current target again changes nothing.
    void SetCurrentScript(const Engine::Ref<T>& value) {
        if (value == mCurScript) return;
        mCurScript = value;
        this->StartTimer(this->timerFade, this->time.Value());
        curDis = 0.0f;
    }
    int curIndex() const { return mIndex; }
    /// mIndex = value; the entry at `value` becomes current (none past the end of the list).
    void SetCurIndex(int value) {
        mIndex = value;
        SetCurrentScript(value >= 0 && value < scripts.Count() ? scripts[value] : Engine::Ref<T>());
    }
    /// mIndex is not below the list's length.
    bool IsFinishArray() const { return mIndex >= scripts.Count(); }

    void DoEnter() override {
        this->delayIsDone = false;
        curDis = 0.0f;
        OnScriptEnter();
        SetCurIndex(0);
        if (this->time.Value() <= 0.0f) {
            this->OnDelayDone();
            DoFinish();
        }
    }
    void OnUpdate() override {
        if (oneByOne) UpdateOneByOne();
        else UpdateTogether();
    }
    void DoFinish() override {
        const U to = this->toValue.Value();
        for (const Engine::Ref<T>& entry : Targets())
            if (T* target = entry.Get()) SetValue(*target, to);
        _FadeBase::DoFinish();
    }
    /// Binds the list to the owner's components of class T, on its object and below; an empty list
    /// without an owner (before the first entry).
    void Reset() override {
        std::vector<Engine::Ref<T>> found;
        if (QvFsm* owner = this->Owner())
            for (T* component : owner->sceneObject()->template GetComponentsInChildren<T>(true)) found.emplace_back(component);
        scripts = FsmListCompontent<T>(std::move(found));
    }

    /// Fields "toValue", "scripts", "oneByOne", "distance" for the reflection of a concrete action D.
    template <class D>
    static void ReflectFields(Engine::Reflector<D>& r) {
        _ArrayFadeBase<N, U>::ReflectFields(r);
        r.Field("scripts", &ArrayFadeBase::scripts)
            .Field("oneByOne", &ArrayFadeBase::oneByOne)
            .Field("distance", &ArrayFadeBase::distance);
    }

protected:
    /// A copy of the list, so that a write cannot change the list being walked.
    std::vector<Engine::Ref<T>> Targets() const { return scripts.Value(); }

private:
    void UpdateTogether() {
        const bool delayOver = this->UpdateTime();
        const float factor = delayOver ? this->SampleTime() : 0.0f;
        const std::vector<Engine::Ref<T>> targets = Targets();
        for (int index = 0; index < static_cast<int>(targets.size()); ++index) {
            T* target = targets[static_cast<std::size_t>(index)].Get();
            if (target && this->HasFromValue(index)) SetValue(*target, this->GetValue(index, factor));
        }
        this->CheckFinish();
    }
    void UpdateOneByOne() {
        if (IsFinishArray()) {
            DoFinish();
            return;
        }
        T* target = currentScript();
        if (!target || !this->HasFromValue(mIndex)) {
            SetCurIndex(mIndex + 1);
            return;
        }
        const float gap = distance.Value();
        if (gap > 0.0f && mIndex != 0 && curDis < gap) {
            if (const Fsm* fsm = this->GetFsm()) curDis += fsm->GetDeltaTime(this->timerType);
            return;
        }
        const bool delayOver = this->UpdateTime();
        SetValue(*target, this->GetValue(mIndex, delayOver ? this->SampleTime() : 0.0f));
        if (this->IsFinishTime()) SetCurIndex(mIndex + 1);
    }
};

}  // namespace QvTool::Fsm::Actions
