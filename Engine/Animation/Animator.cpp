/*
 * Moves each enabled animator through its controller's states and turns the elapsed time into
 * poses and event calls. A step advances and samples all layers first, then applies the poses in
 * layer order, and calls the collected events at the end. Playing or cross-fading only rewrites
 * the layer records, so queries see the change at once but the objects change at the next step.
 * The layer records must match the controller's layer count; enabling, playing and stepping
 * rebuild them at the default states when they do not.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Animation/AnimationPose.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

/// A frame that spans more loops than this fires the events of the last ones only.
constexpr int kMaxLoopsPerStep = 64;

// The list shared by all animators: OnEnable adds to it, OnDisable removes from it, and StepAll
// walks a copy.
std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> running;
    return running;
}

// The parameter kind the method declares decides which field of the event is passed. A bool is
// read from intParameter, so 0 gives false and 3 gives true.
MethodArgument ArgumentFor(const MethodInfo& method, const AnimationEvent& event) {
    switch (method.argument) {
        case ArgumentKind::None: return {};
        case ArgumentKind::Bool: return event.intParameter != 0;
        case ArgumentKind::Int: return event.intParameter;
        case ArgumentKind::Float: return event.floatParameter;
        case ArgumentKind::String: return event.stringParameter;
        case ArgumentKind::Object: return event.objectReferenceParameter;
    }
    return {};
}

/// Calls the event's method on every component of `object` that has it; a failing one is logged
/// and the others still run.
void Dispatch(SceneObject& object, const AnimationEvent& event) {
    // The components are held by reference before any call, because a handler may add or destroy
    // components of the same object. One destroyed meanwhile reads as null and is skipped.
    std::vector<Ref<Component>> receivers;
    for (Component* c : object.GetComponents<Component>()) receivers.emplace_back(c);
    for (const Ref<Component>& receiver : receivers) {
        Component* c = receiver.Get();
        if (!c) continue;
        const MethodInfo* method = ReflectionOf(c->GetType()).FindMethod(event.functionName);
        if (!method) continue;
        const MethodArgument argument = ArgumentFor(*method, event);
        SafeCall([&] { InvokeMethod(*c, event.functionName, argument); }, c);
    }
}

// Only negative infinity, the value of kKeepTime, matches; an ordinary negative start time is used
// as it stands.
bool IsKeepTime(float normalizedTime) { return std::isinf(normalizedTime) && normalizedTime < 0.0f; }

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    // Unsigned arithmetic makes the overflow of the multiplication wrap in a defined way, and
    // reading unsigned chars keeps bytes above 127 from being sign-extended. The final cast may
    // give a negative int, so a hash below zero is still a valid one.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Reflect(Reflector<Animator>& r) {
    r.Field("runtimeAnimatorController", &Animator::m_controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
}

void Animator::OnEnable() {
    Running().emplace_back(this);
    // Layer records survive enabling only when a Play or CrossFade set them up while disabled and
    // their number still fits the controller; otherwise every layer starts over.
    if (!m_playedWhileDisabled || m_layers.size() != static_cast<std::size_t>(layerCount())) StartDefaults();
    m_playedWhileDisabled = false;
}

void Animator::OnDisable() {
    auto& running = Running();
    running.erase(std::remove_if(running.begin(), running.end(), [this](const Ref<Animator>& a) { return !a || a.Get() == this; }),
                  running.end());
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    m_controller = Ref<AnimatorController>(controller);
    // Clearing the records also drops a state played while disabled, since the old indices mean
    // nothing in another controller. Run-time events stay, as they are keyed by clip.
    m_layers.clear();
    if (isActiveAndEnabled()) StartDefaults();
}

int Animator::layerCount() const { return m_controller ? static_cast<int>(m_controller->layers.size()) : 0; }

// Fresh records have time 0, no fade and the entered flag set, so the first step includes events
// at time 0. This also ends a StopPlayback.
void Animator::StartDefaults() {
    m_layers.assign(layerCount(), LayerState{});
    for (int i = 0; i < layerCount(); ++i) m_layers[i].current.state = m_controller->layers[i].defaultState;
    m_stopped = false;
}

bool Animator::HasState(int layer, int stateHash) const { return m_controller && m_controller->FindState(layer, stateHash); }

// Null for state -1, which is how an unused `next` record reads as no state to the callers. The
// index is checked on each call against the controller as it is now, and the pointer goes into the
// controller's own list.
const AnimatorState* Animator::StateOf(int layer, const Playing& playing) const {
    if (!m_controller || playing.state < 0 || layer < 0 || layer >= layerCount()) return nullptr;
    const auto& states = m_controller->layers[layer].states;
    return playing.state < static_cast<int>(states.size()) ? &states[playing.state] : nullptr;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    const AnimatorState* state = StateOf(layer, playing);
    if (!state) return info;
    info.length = state->clip ? state->clip->length : 0.0f;
    // Three seconds into a two second clip reads 1.5. Without a length there is nothing to divide
    // by, so the entered flag decides: 0 before the first step, 1 after it.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(playing.time / info.length) : (playing.entered ? 0.0f : 1.0f);
    info.shortNameHash = state->nameHash;
    info.fullPathHash = state->fullPathHash;
    info.loop = state->loop;
    info.speed = state->speed;
    return info;
}

// `what` is only text for the warnings; the search goes by the hash. A result of 0 or more means
// that the controller exists and the layer has the state, which PlayOnLayer and CrossFadeOnLayer
// rely on.
int Animator::ResolveLayer(int stateHash, int layer, std::string_view what) const {
    if (!m_controller) {
        Debug::LogWarning("Animator on '" + name() + "' has no controller to play state '" + std::string(what) + "'", this);
        return -1;
    }
    if (layer == -1) {
        for (int i = 0; i < layerCount(); ++i)
            if (m_controller->FindStateIndex(i, stateHash) >= 0) return i;
    } else if (m_controller->FindStateIndex(layer, stateHash) >= 0) {
        return layer;
    }
    Debug::LogWarning("Animator on '" + name() + "': no state '" + std::string(what) + "' on layer " + std::to_string(layer), this);
    return -1;
}

Animator::Playing Animator::Enter(int layer, int stateIndex, float normalizedTime, const Playing* keepFrom) const {
    // The copy keeps the time and the entered flag, so playing the current state again neither
    // restarts it nor fires its start events twice.
    if (IsKeepTime(normalizedTime) && keepFrom && keepFrom->state == stateIndex) return *keepFrom;
    Playing playing;
    playing.state = stateIndex;
    const AnimatorState* state = StateOf(layer, playing);
    const float length = state && state->clip ? state->clip->length : 0.0f;
    // A normalized time of 0.5 in a four second clip starts at 2 seconds. Without a clip the
    // length is 0, and so is the start for any finite value.
    playing.time = IsKeepTime(normalizedTime) ? 0.0 : static_cast<double>(normalizedTime) * length;
    return playing;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int target = ResolveLayer(StringToHash(stateName), layer, stateName);
    if (target >= 0) PlayOnLayer(target, StringToHash(stateName), normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int target = ResolveLayer(stateHash, layer, std::to_string(stateHash));
    if (target >= 0) PlayOnLayer(target, stateHash, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
    const int target = ResolveLayer(StringToHash(stateName), layer, stateName);
    if (target >= 0) CrossFadeOnLayer(target, StringToHash(stateName), duration, normalizedTime);
}

void Animator::CrossFade(int stateHash, float duration, int layer, float normalizedTime) {
    const int target = ResolveLayer(stateHash, layer, std::to_string(stateHash));
    if (target >= 0) CrossFadeOnLayer(target, stateHash, duration, normalizedTime);
}

// Expects a layer index that ResolveLayer has accepted. The rebuild must come before the reference
// is taken, as it replaces all the records. The stop flag is shared, so playing on one layer sets
// every layer going again.
Animator::LayerState& Animator::PrepareLayer(int layer) {
    if (m_layers.size() != static_cast<std::size_t>(layerCount())) StartDefaults();
    if (!isActiveAndEnabled()) m_playedWhileDisabled = true;
    m_stopped = false;
    return m_layers[layer];
}

void Animator::PlayOnLayer(int layer, int stateHash, float normalizedTime) {
    LayerState& ls = PrepareLayer(layer);
    ls.current = Enter(layer, m_controller->FindStateIndex(layer, stateHash), normalizedTime, &ls.current);
    ls.next = Playing{};
}

void Animator::CrossFadeOnLayer(int layer, int stateHash, float duration, float normalizedTime) {
    if (duration <= 0.0f) return PlayOnLayer(layer, stateHash, normalizedTime);
    LayerState& ls = PrepareLayer(layer);
    const int index = m_controller->FindStateIndex(layer, stateHash);
    // PrepareLayer has already run here, so this early return still ends a StopPlayback.
    if (IsKeepTime(normalizedTime) && ls.next.state < 0 && ls.current.state == index) return;
    // A new fade during a fade starts from the state that was being faded into.
    if (ls.next.state >= 0) ls.current = ls.next;
    // No record to keep is passed and the keep value becomes 0, so the state faded into starts
    // afresh, even if it is the one already playing.
    ls.next = Enter(layer, index, IsKeepTime(normalizedTime) ? 0.0f : normalizedTime, nullptr);
    ls.fadeDuration = duration;
    ls.fadeElapsed = 0.0f;
}

// Stays silent when the controller has the layer but its records are not built yet, as before the
// first enable; only an index outside the controller logs an error.
bool Animator::ValidLayer(int layer, const char* operation) const {
    if (!m_controller) return false;
    if (layer >= 0 && layer < static_cast<int>(m_layers.size())) return true;
    if (layer < 0 || layer >= layerCount())
        Debug::LogError(std::string("Animator.") + operation + ": layer " + std::to_string(layer) + " out of range on '" + name() + "'",
                        this);
    return false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer, "GetCurrentAnimatorStateInfo") ? InfoOf(layer, m_layers[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer, "GetNextAnimatorStateInfo") ? InfoOf(layer, m_layers[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return ValidLayer(layer, "IsInTransition") && m_layers[layer].next.state >= 0; }

// 0.2 seconds into a fade of 0.5 gives 0.4. The cap holds the weight at 1 when a step overshoots
// the end, and a duration of 0 gives 1 instead of a division by zero.
float Animator::FadeWeight(const LayerState& ls) { return ls.fadeDuration > 0.0f ? std::min(1.0f, ls.fadeElapsed / ls.fadeDuration) : 1.0f; }

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorClipInfo")) return {};
    const LayerState& ls = m_layers[layer];
    const AnimatorState* state = StateOf(layer, ls.current);
    if (!state || !state->clip) return {};
    // During a fade this weight and the one from GetNextAnimatorClipInfo add up to 1.
    return {{state->clip.Get(), ls.next.state >= 0 ? 1.0f - FadeWeight(ls) : 1.0f}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer, "GetNextAnimatorClipInfo")) return {};
    const LayerState& ls = m_layers[layer];
    const AnimatorState* state = StateOf(layer, ls.next);
    if (!state || !state->clip) return {};
    return {{state->clip.Get(), FadeWeight(ls)}};
}

// One flag for the whole animator: Step returns early while it is set, so times, fades, poses and
// events all stand still.
void Animator::StopPlayback() { m_stopped = true; }

void Animator::AddClipEvent(const AnimationClip* clip, const AnimationEvent& event) {
    if (!clip) {
        Debug::LogError("Animator.AddClipEvent: no clip on '" + name() + "' for '" + event.functionName + "'", this);
        return;
    }
    auto& list = m_runtimeEvents[clip];
    // Keeps the list sorted by time. An event goes after those with the same time, so equal ones
    // fire in the order they were added.
    list.insert(std::upper_bound(list.begin(), list.end(), event.time, [](float t, const AnimationEvent& e) { return t < e.time; }),
                event);
}

bool Animator::RemoveClipEvent(const AnimationClip* clip, const AnimationEvent& event) {
    auto found = m_runtimeEvents.find(clip);
    if (found == m_runtimeEvents.end()) return false;
    auto& list = found->second;
    // Only the exact time and the function name are compared; events that differ just in their
    // parameters count as the same, and the first goes.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const AnimationEvent& e) { return e.time == event.time && e.functionName == event.functionName; });
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

int Animator::RemoveClipEvents(const AnimationClip* clip, std::string_view functionName) {
    auto found = m_runtimeEvents.find(clip);
    if (found == m_runtimeEvents.end()) return 0;
    auto& list = found->second;
    const auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const AnimationEvent& e) { return e.functionName == functionName; }),
               list.end());
    return static_cast<int>(before - list.size());
}

std::vector<AnimationEvent> Animator::GetClipEvents(const AnimationClip* clip) const {
    if (!clip) return {};
    std::vector<AnimationEvent> events = clip->events;
    if (auto found = m_runtimeEvents.find(clip); found != m_runtimeEvents.end())
        events.insert(events.end(), found->second.begin(), found->second.end());
    // The authored events were put in first and the sort is stable, so at equal times they come
    // before the run-time ones.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return events;
}

void Animator::CollectEvents(const AnimatorState& state, double from, double to, bool includeFrom, std::vector<PendingEvent>& out) const {
    const AnimationClip* clip = state.clip.Get();
    if (!clip || to < from) return;
    // Most clips have no events: nothing to gather, and no list to copy every step.
    const auto runtime = m_runtimeEvents.find(clip);
    if (clip->events.empty() && (runtime == m_runtimeEvents.end() || runtime->second.empty())) return;
    const double length = clip->length;
    const std::vector<AnimationEvent> events = GetClipEvents(clip);
    if (!state.loop || length <= 0.0) {
        // Past its end a clip that does not loop rests there. With a length of 2, a step from 1.9
        // to 2.1 is cut to 2 and fires an event at 2; the next step runs from 2 to 2 and, with the
        // start left out, fires nothing.
        from = std::min(from, length);
        to = std::min(to, length);
        for (const AnimationEvent& e : events)
            if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) out.push_back({e.time, e});
        return;
    }
    if (to - from > kMaxLoopsPerStep * length) {
        from = to - kMaxLoopsPerStep * length;
        // Leaving out the new start keeps an event that falls exactly on the cut from firing one
        // time too many.
        includeFrom = false;
    }
    for (const AnimationEvent& e : events) {
        // Starts at the last repeat at or before `from` and walks on past `to`. With a length of
        // 2, an event at 0.5 and a step from 3.9 to 4.6, it begins with cycle 1 at 2.5, which is
        // too early, fires cycle 2 at 4.5 and stops at 6.5. The length is above 0 here, or the
        // loop would not end.
        for (double cycle = std::max(0.0, std::floor((from - e.time) / length)); ; cycle += 1.0) {
            const double at = cycle * length + e.time;
            if (at > to) break;
            if (includeFrom ? at >= from : at > from) out.push_back({at, e});
        }
    }
}

// The entered flag serves one step only. A step of zero seconds counts as that step too: it fires
// an event exactly at the start time and clears the flag. When time runs backwards no events are
// gathered.
void Animator::Advance(int layer, Playing& playing, double seconds, std::vector<PendingEvent>& out) {
    const AnimatorState* state = StateOf(layer, playing);
    if (!state) return;
    const double from = playing.time;
    playing.time += seconds * state->speed;
    if (playing.time >= from) CollectEvents(*state, from, playing.time, playing.entered, out);
    playing.entered = false;
}

void Animator::SamplePose(int layer, const Playing& playing, AnimationPose& pose) const {
    const AnimatorState* state = StateOf(layer, playing);
    if (!state || !state->clip) return;
    const double length = state->clip->length;
    double time = playing.time;
    if (length <= 0.0) time = 0.0;
    else if (state->loop) time = time - std::floor(time / length) * length;
    else time = std::clamp(time, 0.0, length);
    pose.Sample(*state->clip, static_cast<float>(time));
}

void Animator::Step(float deltaTime) {
    if (!m_controller || m_stopped || !sceneObject()) return;
    if (m_layers.size() != static_cast<std::size_t>(layerCount())) StartDefaults();
    const double seconds = static_cast<double>(deltaTime) * speed;
    // Events and poses are gathered in locals, with each event copied, so a handler may change the
    // layers or the run-time events while these lists are being walked.
    std::vector<std::vector<PendingEvent>> events(m_layers.size());
    std::vector<AnimationPose> poses(m_layers.size());
    for (int i = 0; i < static_cast<int>(m_layers.size()); ++i) {
        LayerState& ls = m_layers[i];
        Advance(i, ls.current, seconds, events[i]);
        SamplePose(i, ls.current, poses[i]);
        if (ls.next.state < 0) continue;
        Advance(i, ls.next, seconds, events[i]);
        // The absolute value lets a fade finish when the animator runs backwards. The states' own
        // speeds do not count, so a slow state does not lengthen its fade.
        ls.fadeElapsed += static_cast<float>(std::abs(seconds));
        AnimationPose into;
        SamplePose(i, ls.next, into);
        poses[i].Blend(into, FadeWeight(ls));
        // The weight has reached 1 by now, so the pose already shows the new state in full. The
        // whole record moves over, and the state runs on from its present time.
        if (ls.fadeElapsed >= ls.fadeDuration) {
            ls.current = ls.next;
            ls.next = Playing{};
        }
    }
    // Applying a pose or calling a handler may destroy this animator, so the reference is tested
    // before members are used again.
    Ref<Animator> self(this);
    for (const AnimationPose& pose : poses) {
        if (!self) return;
        pose.Apply(*transform());
    }
    // Events run last, so a handler that plays another state or destroys the object sees a finished step.
    for (auto& layerEvents : events) {
        // During a fade the list holds the events of both states, the current one's first. Each is
        // placed by the time within its own state, and the stable sort leaves ties in that order.
        std::stable_sort(layerEvents.begin(), layerEvents.end(), [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
        for (const PendingEvent& pending : layerEvents) {
            if (!self || !sceneObject()) return;
            Dispatch(*sceneObject(), pending.event);
        }
    }
}

void Animator::StepAll() {
    // A copy, because handlers may enable or disable animators and so change the shared list
    // during the walk. One enabled meanwhile waits for the next call; one disabled or destroyed is
    // skipped by the test below.
    const std::vector<Ref<Animator>> running = Running();
    for (const Ref<Animator>& animator : running) {
        Animator* a = animator.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

}  // namespace Engine
