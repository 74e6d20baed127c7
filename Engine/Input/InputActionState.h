#pragma once
// The run-time side of one InputAction: its bindings turned into sources of values, the controls
// they resolve to, and the phase machine that InputActionSystem::Update steps once a frame.
//
// A source is one plain binding (its controls, the most actuated one counting) or one composite
// (its parts). Without interactions the action runs one machine of its type over the most
// actuated source. With interactions every source runs its own, and the first source to leave
// Waiting drives the action until it comes back (the others are stepped but not heard).
// Internal to Engine/Input; main thread only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputActionPhase.h"
#include "Engine/Input/InputComposite.h"
#include "Engine/Input/InputInteraction.h"
#include "Engine/Input/InputProcessor.h"
#include "Engine/Input/InputValue.h"

namespace Engine {

class InputAction;
class InputControl;

struct InputActionState {
    struct Slot {
        InputControl* control = nullptr;
        InputValue last;           ///< processed value at the previous update
        bool ignore = false;       ///< held at enabling without an initial-state check
        InputValue ignoredValue;   ///< the raw value it was held at
    };
    struct Part {
        int index = 0;
        std::vector<InputProcessor> processors;
        std::vector<Slot> slots;
        int binding = 0;
    };
    struct Source {
        int binding = 0;  ///< index into the map's bindings
        std::optional<InputComposite> composite;
        std::vector<Part> parts;
        std::vector<Slot> slots;
        std::vector<InputProcessor> processors;
        std::optional<InputInteraction> interaction;
        InputValue value;
        InputValue last;
        InputControl* control = nullptr;
        bool changed = false;
    };

    explicit InputActionState(InputAction& owner) : action(owner) {}

    /// Turns the bindings into sources and resolves them; the action becomes Waiting.
    void Enable();
    /// Cancels an input in progress (with callbacks when `notify`) and becomes Disabled.
    /// False when a callback destroyed the action.
    bool Disable(bool notify);
    /// Resolves every source's controls again against InputSystem's devices; keeps the state
    /// of controls still bound.
    void Resolve();
    /// One update; false when a callback destroyed, disabled or enabled again the action (the
    /// caller must then leave it alone).
    bool Step();

    std::vector<InputControl*> controls() const;

    InputAction& action;
    unsigned long serial = 0;
    unsigned long epoch = 0;  ///< bumped by every enable and disable, so callbacks that do either stop a step
    bool enabled = false;
    InputActionPhase phase = InputActionPhase::Disabled;
    std::vector<Source> sources;
    bool perSource = false;
    InputInteraction machine;
    int driver = -1;
    InputValue value;
    InputValue lastCombined;
    InputControl* activeControl = nullptr;
    double startTime = 0;
    std::string interactionName;
    static constexpr unsigned long kNever = ~0ul;
    std::array<unsigned long, 5> entered{kNever, kNever, kNever, kNever, kNever};  ///< update count per phase
    unsigned long performedUpdate = kNever;
    unsigned long pressedUpdate = kNever;
    unsigned long releasedUpdate = kNever;
    bool pressed = false;

private:
    void Build();
    InputValue ReadSlot(Slot& slot, const std::vector<InputProcessor>& processors);
    void Evaluate(Source& source);
    bool StepPassThrough();
    bool Apply(const std::vector<InputInteraction::Step>& steps, const InputValue& v, InputControl* control);
    bool Enter(InputActionPhase next, const InputValue& v, InputControl* control);
    void TrackPress();
};

}  // namespace Engine
