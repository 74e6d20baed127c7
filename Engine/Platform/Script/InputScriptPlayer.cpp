/*
 * Plays a script's steps against the frame loop. BeginFrame queues a step's actions once, when the
 * step starts, and then counts down its frames or watches the clock. Screenshot paths are only
 * collected at that point, and EndFrame writes them, so it has to follow each BeginFrame once the
 * frame has run.
 */
#include "Engine/Platform/Script/InputScriptPlayer.h"

#include <type_traits>
#include <utility>

#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {

// Slack for seconds waits: a virtual clock counts whole nanoseconds, so 60 steps of 1/60 s can
// fall a hair short of 1 s.
constexpr double kWaitSlack = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script) : m_script(std::move(script)) {}

void InputScriptPlayer::BeginFrame() {
    const auto& steps = m_script.steps();
    // The loop goes round only when a seconds wait has ended; a frame step returns after using up
    // one frame. "wait 2" starts with 2 left, drops to 1 in this call and to 0 in the next, and
    // the call after that starts the following step.
    while (m_index < steps.size()) {
        const InputScriptStep& step = steps[m_index];
        if (!m_started) {
            m_started = true;
            m_framesLeft = step.frames;
            m_waitStart = FrameLoop::clock().Now();
            Feed(step);
        }
        if (step.seconds > 0) {
            if (!WaitOver(step)) return;
            // The wait is over: this frame already belongs to the next step.
            NextStep();
            continue;
        }
        if (--m_framesLeft == 0) NextStep();
        return;
    }
}

void InputScriptPlayer::NextStep() {
    ++m_index;
    m_started = false;
}

void InputScriptPlayer::EndFrame() {
    for (const std::string& path : m_screenshots) RenderPipeline::Screenshot(path);
    m_screenshots.clear();
}

bool InputScriptPlayer::finished() const {
    const auto& steps = m_script.steps();
    if (m_index >= steps.size()) return true;
    // A seconds wait that ends the script is over once its time has passed, not a frame later.
    return m_index + 1 == steps.size() && m_started && steps[m_index].seconds > 0 && WaitOver(steps[m_index]);
}

// With the slack, a wait of 1 s is over at 0.9999995 s, instead of costing one more frame.
bool InputScriptPlayer::WaitOver(const InputScriptStep& step) const {
    return FrameLoop::clock().Now() - m_waitStart >= step.seconds - kWaitSlack;
}

void InputScriptPlayer::Feed(const InputScriptStep& step) {
    for (const InputScriptAction& action : step.actions) {
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                // The last branch takes whatever type is left, which is Quit; a new action type
                // needs its own branch above it.
                if constexpr (std::is_same_v<A, ScriptAction::MouseMove>) Input::QueueMouseMove(a.position);
                else if constexpr (std::is_same_v<A, ScriptAction::MouseButton>) Input::QueueMouseButton(a.button, a.down);
                else if constexpr (std::is_same_v<A, ScriptAction::Scroll>) Input::QueueScroll(a.delta);
                else if constexpr (std::is_same_v<A, ScriptAction::Key>) Input::QueueKey(a.key, a.down);
                else if constexpr (std::is_same_v<A, ScriptAction::Text>) Input::QueueText(a.text);
                else if constexpr (std::is_same_v<A, ScriptAction::Touch>) Input::QueueTouch(a.fingerId, a.phase, a.position);
                else if constexpr (std::is_same_v<A, ScriptAction::Pad>) FeedPad(a);
                else if constexpr (std::is_same_v<A, ScriptAction::Screenshot>) m_screenshots.push_back(a.path);
                else Application::Quit();
            },
            action);
    }
}

void InputScriptPlayer::FeedPad(const ScriptAction::Pad& pad) {
    // The device is looked up by id each time instead of keeping a pointer, which could dangle
    // after a removal. A failed lookup leads to a new gamepad and a new id.
    auto* gamepad = dynamic_cast<Gamepad*>(InputSystem::GetDeviceById(m_padId));
    if (!gamepad) {
        gamepad = &InputSystem::AddDevice<Gamepad>("Virtual Gamepad");
        m_padId = gamepad->deviceId();
    }
    const InputControl* control = gamepad->TryGetChildControl(pad.control);
    if (control && control->type() == InputControlType::Vector2) gamepad->QueueValue(pad.control, pad.value);
    else gamepad->QueueValue(pad.control, pad.value.x);
}

}  // namespace Engine
