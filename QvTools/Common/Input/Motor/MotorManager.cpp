/*
 * Drives gamepad rumble from a time counter. Each public way to begin wraps its own speed function
 * and passes it to Run, whose tick callback turns elapsed time into a speed pair and sends it
 * through SetFrequency. The input mode is checked again at each send, so leaving gamepad mode
 * silences a rumble without ending its counter.
 */
#include "QvTools/Common/Input/Motor/MotorManager.h"

#include <algorithm>
#include <memory>

#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Touchscreen.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {

Engine::Gamepad* MotorManager::Gamepad() { return Engine::Gamepad::current(); }

Engine::Touchscreen* MotorManager::Touchscreen() { return Engine::Touchscreen::current(); }

bool MotorManager::CurIsGamepaad() { return InputDeviceManager::IsGamePad(); }

void MotorManager::Start() { InputDeviceManager::OnInputModeChange.Add(this, &MotorManager::OnModeChange); }

void MotorManager::OnDestroy() {
    // Pairs with the Add in Start; the event is static and outlives this object.
    InputDeviceManager::OnInputModeChange.Remove(this, &MotorManager::OnModeChange);
    Stop();
}

void MotorManager::OnModeChange(InputMode) {
    if (!CurIsGamepaad()) Stop();
}

void MotorManager::Run(float time, bool isPulse, bool ignoreTime, std::function<std::pair<float, float>(float, float)> pair) {
    if (!Gamepad()) return;
    // Shared because copying a std::function copies its captures, and the copies must all see the
    // same pulse state.
    auto curIsActive = std::make_shared<bool>(true);
    Engine::Ref<MotorManager> self(this);
    _StaticQvTimeCount::DoQvTimeCount(
        this, time,
        [self, isPulse, curIsActive, pair = std::move(pair)](float elapsed, float total) {
            if (!self) return;
            // The end tick sends no speeds, so a ramp's value at t = 1 is not sent from here.
            if (elapsed == total) {
                self->CallBack();
                self->Stop();
                return;
            }
            // The ramp gets a progress clamped to 0..1, the curves the plain ratio. A total of 0
            // or less counts as finished, which avoids dividing by zero.
            const float t = total > 0.0f ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f;
            std::pair<float, float> speeds = pair(t, total > 0.0f ? elapsed / total : 1.0f);
            if (isPulse) {
                // The flag flips once per tick, not by time, so the pulse rhythm follows the
                // counter's tick rate.
                if (!*curIsActive) speeds = {0.0f, 0.0f};
                *curIsActive = !*curIsActive;
            }
            self->SetFrequency(speeds.first, speeds.second);
        },
        true, ignoreTime);
}

void MotorManager::BeginStaticMotor(float lowF, float highF, float time, bool isPulse, bool ignoreTime) {
    Run(time, isPulse, ignoreTime, [lowF, highF](float, float) { return std::pair{lowF, highF}; });
}

void MotorManager::Begin(float sLowF, float toLowF, float sHighF, float toHighF, float time, bool isPulse, bool ignoreTime) {
    Run(time, isPulse, ignoreTime, [=](float t, float) {
        // Linear interpolation per motor: from 0.2 to 0.3, t = 0.5 gives 0.25.
        return std::pair{sLowF + t * (toLowF - sLowF), sHighF + t * (toHighF - sHighF)};
    });
}

void MotorManager::Begin(const Engine::AnimationCurve& curveLowF, const Engine::AnimationCurve& curveHighF, float time,
                         bool isPulse, bool ignoreTime) {
    // The curves are captured by value because the ticks go on after this call returns, when the
    // caller's references may be gone.
    Run(time, isPulse, ignoreTime, [curveLowF, curveHighF](float, float at) {
        return std::pair{curveLowF.Evaluate(at), curveHighF.Evaluate(at)};
    });
}

void MotorManager::SetFrequency(float low, float high) {
    if (!CurIsGamepaad()) return;
    if (Engine::Gamepad* pad = Gamepad()) {
        pad->SetMotorSpeeds(low, high);
        // A rumble after a Stop must be heard: the pause holds only until speeds are sent again.
        pad->ResumeHaptics();
    }
    onFrequencyChange.Invoke(low, high);
}

void MotorManager::Stop() {
    if (Engine::Gamepad* pad = Gamepad()) pad->PauseHaptics();
}

void MotorManager::AddCallback(Engine::Object* target, std::function<void()> act) {
    cbObj = target;
    action = std::move(act);
    if (!CurIsGamepaad()) CallBack();
}

void MotorManager::CallBack() {
    if (cbObj && action) {
        // Runs a copy, so the action may call AddCallback and replace the stored function without
        // destroying the one being executed.
        const std::function<void()> run = action;
        run();
    }
}

}  // namespace QvTool
