#pragma once
// OnCursorEnterExitUI: fires onEnter when the visual cursor comes into a rectangle and onExit when
// it leaves. The test runs every 10th frame (an entry is noticed at most 9 frames late) while the
// rectangle's object is itself active. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace QvTool {

class OnCursorEnterExitUI : public Engine::Behaviour {
    ENGINE_TYPE(OnCursorEnterExitUI, "QvTool.OnCursorEnterExitUI", Engine::Behaviour)
public:
    /// Its own rectangle when not set.
    Engine::Ref<Engine::RectTransform> rtTarget;
    Engine::EventList<> onEnter;
    Engine::EventList<> onExit;

    bool CurIsEnter() const { return mPointIsEnter; }
    /// A change stores the value and fires onEnter (true) or onExit (false).
    void SetCurIsEnter(bool value);
    void OnPointEnter() { onEnter.Invoke(); }
    void OnPointExit() { onExit.Invoke(); }

    /// Fields "rtTarget", "onEnter", "onExit".
    static void Reflect(Engine::Reflector<OnCursorEnterExitUI>& r);

protected:
    void Awake() override;
    void Update() override;

private:
    bool mPointIsEnter = false;
};

}  // namespace QvTool
