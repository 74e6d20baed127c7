#pragma once
// _FadeBase3<T, N, U>: a fade of one property of a target component of class T.
//
// On enter the target's current value is recorded (OnScriptEnter) as the start value used with
// FromType::Script. A missing target finishes the action at once, without writing a value and
// without the finish event (in the editor it also warns). A target destroyed during the fade is no
// longer written: subclasses test script() before every write. Main thread only.

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Actions/Fade/_FadeBase2.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

namespace QvTool::Fsm::Actions {

template <class T, class N, class U>
class _FadeBase3 : public _FadeBase2<N, U> {
public:
    /// The target.
    FsmComponent<T> fsmScript;
    /// Run time: the target's value when the action entered.
    U fromScriptValue{};

    /// The live target, or nullptr when it is missing or destroyed.
    T* script() const { return fsmScript.Value().Get(); }

    /// Whether a missing target is warned about (in the editor).
    virtual bool CheckScriptNull() const { return true; }
    /// Records the target's current value in fromScriptValue; called only with a live target.
    virtual void OnScriptEnter() = 0;

    /// fromScriptValue with FromType::Script, else fromValue.Value().
    U FromValue() const override { return this->FromValueIsScript() ? fromScriptValue : this->fromValue.Value(); }

    void DoEnter() override {
        this->delayIsDone = false;
        if (!script()) {
            WarnMissingTarget();
            this->Finish();
            return;
        }
        OnScriptEnter();
        if (this->time.Value() <= 0.0f) this->FinishAtOnce();
    }

    /// Binds the target to the owner's component of class T: none when the owner has none or the
    /// action has no owner yet (before its first entry).
    void Reset() override {
        QvFsm* owner = this->Owner();
        fsmScript = FsmComponent<T>(owner ? owner->sceneObject()->template GetComponent<T>() : nullptr);
    }

    /// Fields "fromType", "fromValue", "toValue", "fsmScript" for the reflection of a concrete action D.
    template <class D>
    static void ReflectFields(Engine::Reflector<D>& r) {
        _FadeBase2<N, U>::ReflectFields(r);
        r.Field("fsmScript", &_FadeBase3::fsmScript);
    }

private:
    void WarnMissingTarget() const {
        const Fsm* fsm = this->GetFsm();
        if (!CheckScriptNull() || !fsm || !fsm->IsEditor()) return;
        const FsmState* active = fsm->ActiveState();
        QvFsm* owner = this->Owner();
        Engine::Debug::LogWarning(
            std::string("Component Is null, ignore this warning if intentional, otherwise check action ") +
                (active ? active->name : std::string()) + " of " + QvExtension::GetHierarchyInfo(owner),
            owner);
    }
};

}  // namespace QvTool::Fsm::Actions
