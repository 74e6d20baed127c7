#pragma once
// The state machines that turn one input's actuation into phase changes.
//
//   Button (an action's default for type Button): started once actuated, performed (and stays)
//     at the press point; back below the release point it is started again, and at rest canceled.
//   Value (the default for type Value): started and performed when it leaves rest, performed on
//     each change, canceled when it comes back to rest.
//   "Tap(duration=…,pressPoint=…)": started at the press; performed on a release within duration
//     (InputActionSystem::defaultTapTime), canceled when held longer (and not started again until
//     released).
//   "Press(pressPoint=…,behavior=0|1|2)": 0 press only: started and performed at the press,
//     canceled at the release; 1 release only: started at the press, performed at the release;
//     2 press and release: started and performed at the press, performed again at the release.
// The release point is the press point times InputActionSystem::buttonReleaseThreshold.

#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputActionPhase.h"
#include "Engine/Input/InputActionType.h"
#include "Engine/Input/InputNameAndParameters.h"

namespace Engine {

class InputInteraction {
public:
    /// What one step asks of the action.
    enum class Step {
        Started,                 ///< enter Started
        PerformedAndStay,        ///< (started first when waiting) performed; stays Performed
        PerformedThenWait,       ///< (started first when waiting) performed; then Waiting
        Canceled,                ///< canceled; then Waiting
    };

    /// Nothing, with `error` set, for an unknown name or parameter or a bad number.
    static std::optional<InputInteraction> Create(const InputNameAndParameters& entry, std::string& error);
    /// The behaviour of an action of `type` without interactions (PassThrough behaves as Value).
    static InputInteraction ForType(InputActionType type);

    /// "Tap" or "Press"; "" for the type defaults.
    const std::string& name() const { return m_name; }
    InputActionPhase phase() const { return m_phase; }

    /// One update: `actuation` is the input's magnitude now, `changed` whether its value changed
    /// since the previous update, `time` the clock. Appends what the action must do to `out`.
    void Process(float actuation, bool changed, double time, std::vector<Step>& out);
    /// Back to Waiting, forgetting any input in progress.
    void Reset();

private:
    enum class Kind { Button, Value, Tap, Press };

    void Emit(Step step, std::vector<Step>& out);
    float pressPoint() const;

    Kind m_kind = Kind::Value;
    std::string m_name;
    std::optional<float> m_pressPoint;
    std::optional<float> m_duration;
    int m_behavior = 0;
    InputActionPhase m_phase = InputActionPhase::Waiting;
    double m_startTime = 0;
    bool m_waitForRelease = false;
};

}  // namespace Engine
