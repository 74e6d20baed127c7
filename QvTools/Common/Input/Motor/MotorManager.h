#pragma once
// MotorManager: rumble on the current gamepad's two motors (low and high frequency): constant
// speeds, a linear ramp, or two curves, each for a time and optionally pulsed (every other tick
// silent, starting with sound). A rumble is a time counter bound to the manager that replaces the
// running one; it reports once inside the Begin call and then on every tick, and at its end runs
// the stored end action and stops the motors. Without a connected gamepad a Begin does nothing at
// all. Speeds reach the pad only in gamepad mode, and leaving that mode stops the motors; the end
// action still runs.
//
// Made on first use and not kept across scene loads; it follows the input mode from its start
// until it is destroyed, and pauses the pad's haptics when destroyed. Main thread only.

#include <functional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputDevice/InputMode.h"
#include "QvTools/Common/Singleton/Singleton_Dynamic.h"

namespace Engine {
class Gamepad;
class Touchscreen;
}  // namespace Engine

namespace QvTool {

class MotorManager : public Singleton_Dynamic<MotorManager> {
    ENGINE_TYPE(MotorManager, "QvTool.MotorManager", Singleton_Dynamic<MotorManager>)
public:
    Engine::Ref<Engine::Object> cbObj;
    std::function<void()> action;
    /// Raised with every speed pair sent to the pad (also without a pad, in gamepad mode).
    static inline Engine::Event<float, float> onFrequencyChange;

    void BeginStaticMotor(float lowF, float highF, float time, bool isPulse, bool ignoreTime);
    void Begin(float sLowF, float toLowF, float sHighF, float toHighF, float time, bool isPulse, bool ignoreTime);
    void Begin(const Engine::AnimationCurve& curveLowF, const Engine::AnimationCurve& curveHighF, float time, bool isPulse,
               bool ignoreTime);
    /// Gamepad mode only: the speeds go to the pad (when connected) and onFrequencyChange fires.
    void SetFrequency(float low, float high);
    /// Pauses the pad's haptics (when connected).
    void Stop();
    /// Stores the end action; outside gamepad mode runs it at once. It stays stored and runs at
    /// the end of every later rumble until replaced.
    void AddCallback(Engine::Object* target, std::function<void()> act);
    /// The end action, when its owner still exists.
    void CallBack();

    static bool CurIsGamepaad();
    static Engine::Gamepad* Gamepad();
    static Engine::Touchscreen* Touchscreen();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Starts the counter; `pair(t, elapsed)` gives the speeds at a tick before the end.
    void Run(float time, bool isPulse, bool ignoreTime, std::function<std::pair<float, float>(float, float)> pair);
    void OnModeChange(InputMode mode);
};

}  // namespace QvTool
