/*
 * Runs one action: turns its bindings into sources, reads their controls on each Step and moves
 * the action through its phases, calling its callbacks. Enable calls Build, which makes the
 * sources from the binding list, and then Resolve, which fills them with controls. Step evaluates
 * the sources, lets an interaction decide the phase changes, and Apply and Enter carry them out.
 * Callbacks may disable, enable or destroy the action, so `epoch` and `serial` are compared after
 * each one, and a false result means the caller must return without touching the state.
 */
#include "Engine/Input/InputActionState.h"

#include <algorithm>

#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputControl.h"
#include "Engine/Input/InputControlPath.h"
#include "Engine/Input/InputSystem.h"

namespace Engine {

namespace {

using Change = InputInteraction::Step;

InputValue ReadControl(const InputControl& control) {
    if (control.type() == InputControlType::Vector2) return InputValue(control.ReadVector2());
    return InputValue(control.ReadValue());
}

// The rest value keeps the size of `shape`. With size 4 it is the identity rotation (0, 0, 0, 1),
// since a quaternion of zeros is no rotation.
InputValue Rest(const InputValue& shape) {
    InputValue rest;
    rest.size = shape.size;
    if (shape.size == 4) rest.value.w = 1;
    return rest;
}

// A binding may name its action by name or id. An empty `action` matches nothing, and an empty id
// is skipped so that it cannot match.
bool NamesAction(const InputBinding& binding, const InputAction& action) {
    return !binding.action.empty() &&
           (InputControl::NameMatches(binding.action, action.name) ||
            (!action.id.empty() && InputControl::NameMatches(binding.action, action.id)));
}

// Unparsable texts were reported by the loader; here they count as empty.
std::vector<InputProcessor> Processors(const std::string& text) {
    std::string error;
    return InputProcessor::CreateList(text, error).value_or(std::vector<InputProcessor>{});
}

// Only the first entry that makes an interaction counts; entries after it have no effect.
std::optional<InputInteraction> FirstInteraction(const std::string& text) {
    std::string error;
    auto entries = InputNameAndParameters::ParseList(text, error);
    if (!entries) return std::nullopt;
    for (const InputNameAndParameters& entry : *entries)
        if (auto interaction = InputInteraction::Create(entry, error)) return interaction;
    return std::nullopt;
}

}  // namespace

// Makes the sources anew from the binding list; their slots stay empty until Resolve. Any
// interaction in progress is lost, because the machine and the sources are replaced.
void InputActionState::Build() {
    sources.clear();
    driver = -1;
    perSource = false;
    machine = InputInteraction::ForType(action.type);
    InputActionMap* map = action.actionMap();
    if (!map) return;
    const std::vector<InputBinding>& bindings = map->bindings();
    const std::vector<InputProcessor> actionProcessors = Processors(action.processors);
    const std::optional<InputInteraction> actionInteraction = FirstInteraction(action.interactions);
    // Points into `sources`, so it would dangle once the vector grows. It is cleared at each
    // binding that is not a part, before the next push_back can happen.
    Source* composite = nullptr;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& binding = bindings[i];
        if (binding.isPartOfComposite) {
            if (!composite) continue;
            const int index = composite->composite->PartIndex(binding.name);
            if (index < 0) continue;
            // The part keeps the index of its own binding, from which Resolve takes the path.
            composite->parts.push_back(Part{index, Processors(binding.processors), {}, static_cast<int>(i)});
            continue;
        }
        composite = nullptr;
        if (!NamesAction(binding, action)) continue;
        Source source;
        source.binding = static_cast<int>(i);
        if (binding.isComposite) {
            std::string error;
            auto entry = InputNameAndParameters::Parse(binding.path, error);
            if (entry) source.composite = InputComposite::Create(*entry, error);
            // `composite` is still null here, so the parts that follow are skipped too.
            if (!source.composite) continue;
        }
        source.processors = Processors(binding.processors);
        // The binding's processors run first and the action's run on their result.
        source.processors.insert(source.processors.end(), actionProcessors.begin(), actionProcessors.end());
        source.interaction = FirstInteraction(binding.interactions);
        // A binding's own interaction replaces the action's; the two are not combined.
        if (!source.interaction) source.interaction = actionInteraction;
        perSource = perSource || source.interaction.has_value();
        sources.push_back(std::move(source));
        if (binding.isComposite) composite = &sources.back();
    }
    for (Source& source : sources)
        if (perSource && !source.interaction) source.interaction = InputInteraction::ForType(action.type);
}

// Matches the binding paths against the current devices. It can run again on the same sources: a
// control that is still found keeps its slot, with its last value and ignore flag.
void InputActionState::Resolve() {
    InputActionMap* map = action.actionMap();
    if (!map) return;
    const std::vector<InputBinding>& bindings = map->bindings();
    auto rebind = [&](std::vector<Slot>& slots, const std::string& path) {
        std::vector<Slot> next;
        for (InputDevice* device : InputSystem::devices()) {
            for (InputControl* control : InputControlPath::TryFindControls(*device, path)) {
                auto kept = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.control == control; });
                if (kept != slots.end()) {
                    next.push_back(*kept);
                    continue;
                }
                Slot slot;
                slot.control = control;
                slot.ignoredValue = ReadControl(*control);
                // `last` starts at rest, not at the current value, so a control already held when
                // it is bound counts as a change on the first step unless it is ignored.
                slot.last = Rest(slot.ignoredValue);
                // Without initialStateCheck, a control held while binding reads as rest until its
                // raw value changes. A button held at 1 reads 0; its release to 0 differs from the
                // stored 1 and ends the ignoring, so the next press is heard.
                slot.ignore = !action.initialStateCheck && slot.ignoredValue.magnitude() > 0;
                next.push_back(slot);
            }
        }
        slots = std::move(next);
    };
    for (Source& source : sources) {
        if (source.composite)
            for (Part& part : source.parts) rebind(part.slots, bindings[part.binding].path);
        else
            rebind(source.slots, bindings[source.binding].path);
    }
    std::vector<InputControl*> bound = controls();
    // Drops pointers to controls that are no longer bound. The old pointers are compared but not
    // followed, since their devices may be gone.
    if (std::find(bound.begin(), bound.end(), activeControl) == bound.end()) activeControl = nullptr;
    for (Source& source : sources)
        if (std::find(bound.begin(), bound.end(), source.control) == bound.end()) source.control = nullptr;
}

std::vector<InputControl*> InputActionState::controls() const {
    std::vector<InputControl*> list;
    for (const Source& source : sources) {
        for (const Slot& slot : source.slots) list.push_back(slot.control);
        for (const Part& part : source.parts)
            for (const Slot& slot : part.slots) list.push_back(slot.control);
    }
    return list;
}

// Starts from a clean state without calling back. The raised epoch tells a callback still running
// further up the stack that its step is out of date. Resolve has to follow Build, as it fills the
// sources Build made.
void InputActionState::Enable() {
    ++epoch;
    enabled = true;
    phase = InputActionPhase::Waiting;
    value = InputValue();
    lastCombined = InputValue();
    activeControl = nullptr;
    interactionName.clear();
    pressed = false;
    Build();
    Resolve();
}

// Returns false when the state is gone after the canceled callback, and the caller must not touch
// it then. With `notify` false, or with nothing in progress, no callback runs.
bool InputActionState::Disable(bool notify) {
    const unsigned long before = ++epoch;
    enabled = false;
    const bool inProgress = phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
    if (notify && inProgress) {
        phase = InputActionPhase::Canceled;
        entered[static_cast<int>(phase)] = InputActionSystem::updateCount();
        InputActionCallbackContext context{&action, activeControl, phase, value, InputActionSystem::Now(), startTime,
                                           interactionName};
        // Copied to the stack, because the member cannot be read once the callback has destroyed
        // the state. For the same reason IsAlive is asked before `epoch` is read.
        const unsigned long serialBefore = serial;
        action.canceled.Invoke(context);
        if (!InputActionSystem::IsAlive(serialBefore)) return false;
        // The callback enabled or disabled the action again. That newer call has set the fields,
        // and clearing them here would undo it.
        if (epoch != before) return true;
    }
    phase = InputActionPhase::Disabled;
    sources.clear();
    activeControl = nullptr;
    value = InputValue();
    pressed = false;
    driver = -1;
    return true;
}

InputValue InputActionState::ReadSlot(Slot& slot, const std::vector<InputProcessor>& processors) {
    InputValue raw = ReadControl(*slot.control);
    if (slot.ignore) {
        // The comparison uses the raw value, before processors. The rest value is returned without
        // running them.
        if (raw == slot.ignoredValue) return Rest(raw);
        slot.ignore = false;
    }
    for (const InputProcessor& processor : processors) raw = processor.Process(raw);
    return raw;
}

// Sets the source's value, its strongest control and whether the value differs from the last
// evaluation. Because `last` is overwritten, a second call in the same step would report no
// change.
void InputActionState::Evaluate(Source& source) {
    InputControl* best = nullptr;
    // Starts below zero, so a control at rest is still chosen and the source has a control
    // whenever it has a slot.
    float bestMagnitude = -1;
    InputValue bestValue;
    auto consider = [&](InputControl* control, const InputValue& v) {
        // Ties keep the control already driving, so two held keys do not trade places.
        const float magnitude = v.magnitude();
        if (magnitude > bestMagnitude || (magnitude == bestMagnitude && control == source.control)) {
            best = control;
            bestMagnitude = magnitude;
            bestValue = v;
        }
    };
    if (source.composite) {
        InputComposite::PartValues parts{};
        for (Part& part : source.parts) {
            for (Slot& slot : part.slots) {
                InputValue v = ReadSlot(slot, part.processors);
                slot.last = v;
                // Several controls on one part do not add up: two keys bound to the same part,
                // both at 1, give 1.
                parts[part.index] = std::max(parts[part.index], v.magnitude());
                consider(slot.control, v);
            }
        }
        source.value = source.composite->Evaluate(parts);
        // The part's processors have already run on each control. These run on the combined value.
        for (const InputProcessor& processor : source.processors) source.value = processor.Process(source.value);
    } else {
        for (Slot& slot : source.slots) {
            InputValue v = ReadSlot(slot, source.processors);
            slot.last = v;
            consider(slot.control, v);
        }
        source.value = bestValue;
    }
    source.control = best;
    source.changed = !(source.value == source.last);
    source.last = source.value;
}

// Enters a phase and calls its callback. `phase`, the update count and the times are set first, so
// a callback that polls the action sees the new phase. True means the state is alive and was
// neither enabled nor disabled meanwhile.
bool InputActionState::Enter(InputActionPhase next, const InputValue& v, InputControl* control) {
    const unsigned long before = epoch;
    const unsigned long id = serial;
    phase = next;
    entered[static_cast<int>(next)] = InputActionSystem::updateCount();
    const double now = InputActionSystem::Now();
    if (next == InputActionPhase::Started) startTime = now;
    if (next == InputActionPhase::Performed) performedUpdate = InputActionSystem::updateCount();
    InputActionCallbackContext context{&action, control, next, v, now, startTime, interactionName};
    if (next == InputActionPhase::Started) {
        InputActionSystem::onActionStarted.Invoke(context);
        // Checked between the two callbacks as well, since a global listener may already have
        // ended the action.
        if (!InputActionSystem::IsAlive(id) || epoch != before) return false;
        action.started.Invoke(context);
    } else if (next == InputActionPhase::Performed) {
        action.performed.Invoke(context);
    } else if (next == InputActionPhase::Canceled) {
        action.canceled.Invoke(context);
    }
    return InputActionSystem::IsAlive(id) && epoch == before;
}

bool InputActionState::Apply(const std::vector<Change>& steps, const InputValue& v, InputControl* control) {
    for (Change step : steps) {
        // A null control leaves the previous one in place, so a cancel without a control does not
        // wipe it.
        if (control) activeControl = control;
        switch (step) {
            case Change::Started:
                if (!Enter(InputActionPhase::Started, v, control)) return false;
                break;
            case Change::PerformedAndStay:
            case Change::PerformedThenWait:
                // A perform out of Waiting goes through Started first. A single PerformedAndStay
                // step thus calls started and then performed, and leaves the phase at Performed.
                if (phase == InputActionPhase::Waiting && !Enter(InputActionPhase::Started, v, control)) return false;
                if (!Enter(InputActionPhase::Performed, v, control)) return false;
                // Back to Waiting without a canceled callback, as the action has completed.
                if (step == Change::PerformedThenWait) phase = InputActionPhase::Waiting;
                break;
            case Change::Canceled:
                if (!Enter(InputActionPhase::Canceled, v, control)) return false;
                phase = InputActionPhase::Waiting;
                break;
        }
    }
    return true;
}

void InputActionState::TrackPress() {
    const float press = InputActionSystem::defaultButtonPressPoint;
    const float magnitude = value.magnitude();
    if (!pressed && magnitude >= press) {
        pressed = true;
        pressedUpdate = InputActionSystem::updateCount();
    } else if (pressed && magnitude < press * InputActionSystem::buttonReleaseThreshold) {
        pressed = false;
        releasedUpdate = InputActionSystem::updateCount();
    }
}

// Performs once for each single control or composite whose value changed, with no choice of a
// strongest one and no started or canceled callback. Two controls changing in one step give two
// performed callbacks.
bool InputActionState::StepPassThrough() {
    bool anyActuated = false;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Source& source = sources[i];
        if (source.composite) {
            Evaluate(source);
            anyActuated = anyActuated || source.value.magnitude() > 0;
            if (!source.changed) continue;
            value = source.value;
            if (source.control) activeControl = source.control;
            if (!Enter(InputActionPhase::Performed, value, source.control)) return false;
            continue;
        }
        for (std::size_t s = 0; s < source.slots.size(); ++s) {
            Slot& slot = source.slots[s];
            const InputValue before = slot.last;
            InputValue v = ReadSlot(slot, source.processors);
            slot.last = v;
            anyActuated = anyActuated || v.magnitude() > 0;
            // `before` was taken ahead of the read, and `last` is already updated, so a change is
            // reported once even if the callback ends the step.
            if (v == before) continue;
            value = v;
            activeControl = slot.control;
            if (!Enter(InputActionPhase::Performed, value, slot.control)) return false;
        }
    }
    // Enter left the phase at Performed even for a release. Here it follows the controls: once
    // they are all at zero, the action goes back to Waiting silently.
    phase = anyActuated ? InputActionPhase::Performed : InputActionPhase::Waiting;
    TrackPress();
    return true;
}

// Advances the action by one update. There are three ways: pass-through, one shared machine fed by
// the strongest source, or one interaction per source. False means a callback destroyed, enabled
// or disabled the action.
bool InputActionState::Step() {
    if (!enabled) return true;
    if (action.type == InputActionType::PassThrough && !perSource) return StepPassThrough();
    const double now = InputActionSystem::Now();
    std::vector<Change> steps;
    if (!perSource) {
        int best = -1;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            Evaluate(sources[i]);
            const float magnitude = sources[i].value.magnitude();
            // On equal magnitude the source with the active control wins, so the action does not
            // jump between two sources held alike.
            const bool driving = activeControl && sources[i].control == activeControl;
            if (best < 0 || magnitude > sources[best].value.magnitude() ||
                (driving && magnitude == sources[best].value.magnitude()))
                best = static_cast<int>(i);
        }
        const InputValue combined = best < 0 ? InputValue() : sources[best].value;
        InputControl* control = best < 0 ? nullptr : sources[best].control;
        // Compares the combined value, not the source's own flag. If another source takes over
        // with the same value, nothing has changed for the action.
        const bool changed = !(combined == lastCombined);
        lastCombined = combined;
        // Set before Apply, so callbacks that poll the action read the new value.
        value = combined;
        machine.Process(combined.magnitude(), changed, now, steps);
        if (!Apply(steps, combined, control)) return false;
        TrackPress();
        return true;
    }
    // Sources are evaluated before any callback runs, so they all reflect the same moment.
    for (Source& source : sources) Evaluate(source);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Source& source = sources[i];
        steps.clear();
        const bool wasWaiting = source.interaction->phase() == InputActionPhase::Waiting;
        // Runs even for a source that is not driving, so that its interaction keeps up with its
        // input.
        source.interaction->Process(source.value.magnitude(), source.changed, now, steps);
        const int index = static_cast<int>(i);
        if (driver >= 0 && driver != index) continue;
        // An input that began while another drove is not heard, not even its end.
        if (driver < 0 && !wasWaiting) continue;
        if (steps.empty()) continue;
        driver = index;
        value = source.value;
        interactionName = source.interaction->name();
        if (!Apply(steps, source.value, source.control)) return false;
        // The driver gives way once its interaction is back at Waiting; a source later in this
        // loop may then take over in the same step.
        if (source.interaction->phase() == InputActionPhase::Waiting) driver = -1;
    }
    // While a source drives, its value is the action's even if another is stronger. Without a
    // driver the strongest source counts, and on a tie the earlier one.
    if (driver >= 0) {
        value = sources[driver].value;
    } else {
        value = InputValue();
        for (const Source& source : sources)
            if (source.value.magnitude() > value.magnitude()) value = source.value;
    }
    TrackPress();
    return true;
}

}  // namespace Engine
