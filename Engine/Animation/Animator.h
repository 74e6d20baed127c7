#pragma once
// Animator: plays the states of an AnimatorController on the objects below its own.
//
// Each layer plays one state (or, during a cross-fade, blends from one state into the next); later
// layers override earlier ones. All enabled animators advance once per frame in the animation phase
// by Time::deltaTime (updateMode Normal) or Time::unscaledDeltaTime (UnscaledTime), times `speed` and
// the state's own speed, and then write their pose. Enabling an animator starts every layer at its
// default state from time 0; run-time clip events stay.
//
// Time: a state's normalizedTime is its time over its clip's length. It keeps growing past 1 (a
// looping clip wraps its pose; any other holds its last pose). A state of zero length (no clip, or a
// clip of length 0) reads 0 when entered and 1 from its first step on.
//
// Events: an event fires once when a step moves the clip's time past it, and again on every loop
// wrap; the step that enters a state includes its start time, so an event at 0 fires too. An event
// at the clip's end fires when a non-looping clip reaches it. Events fire for the states that play
// on each layer (both during a cross-fade), the clip's authored events and this animator's own run-time
// ones in time order. Negative speeds move the pose back and fire no events.
//
// Missing controller, state or layer: Play and CrossFade log a warning naming the object and the
// state and change nothing; the state queries give empty values. Main thread only.

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class AnimationPose;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    float normalizedTime = 0.0f;
    float length = 0.0f;  ///< seconds of the state's clip; 0 without one
    int shortNameHash = 0;
    int fullPathHash = 0;
    bool loop = false;
    float speed = 1.0f;  ///< the state's own speed

    /// True when `name` is the state's name or its "<layer>.<name>" path.
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

class Animator : public Behaviour {
    ENGINE_TYPE(Animator, "Engine.Animator", Behaviour)
public:
    /// Plays every state `speed` times as fast; 0 holds them.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// The hash states are known by (32-bit FNV-1a of the UTF-8 text).
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return m_controller.Get(); }
    /// Sets the controller and, when enabled, starts every layer at its default state.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    int layerCount() const;

    bool HasState(int layer, int stateHash) const;

    /// The value Play and CrossFade take for "from 0, or on from where it is when it is the state
    /// already playing".
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    /// Switches `layer` (-1: the first layer with the state) to the state, ending any cross-fade, at
    /// `normalizedTime` (see kKeepTime).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    /// Blends from what `layer` shows into the state over `duration` seconds of animator time, the
    /// state starting at `normalizedTime` (kKeepTime: from 0, and nothing at all when the layer already
    /// plays that state outside a fade). A duration of 0 or less plays it at once (as Play).
    void CrossFade(std::string_view stateName, float duration, int layer = -1, float normalizedTime = kKeepTime);
    void CrossFade(int stateHash, float duration, int layer = -1, float normalizedTime = kKeepTime);

    /// The state `layer` plays (the one faded from during a cross-fade); empty for a bad layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state faded into; empty when the layer is not in a cross-fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    /// The clip of the current state with its weight (1 outside a cross-fade); empty without a clip.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    /// Holds every layer where it is until the next Play or CrossFade.
    void StopPlayback();

    /// Adds an event to this animator's own events for `clip`; the shared clip is not changed and
    /// other animators playing it never see the event.
    void AddClipEvent(const AnimationClip* clip, const AnimationEvent& event);
    /// Removes the first of this animator's run-time events for `clip` with the event's time and
    /// function name; false when there is none. Authored events are never removed.
    bool RemoveClipEvent(const AnimationClip* clip, const AnimationEvent& event);
    /// Removes every run-time event for `clip` calling `functionName`; returns how many went.
    int RemoveClipEvents(const AnimationClip* clip, std::string_view functionName);
    /// The events this animator fires for `clip`: authored and run-time, in time order.
    std::vector<AnimationEvent> GetClipEvents(const AnimationClip* clip) const;

    /// Advances this animator by `deltaTime` seconds (before speed) and writes its pose, as the frame does.
    void Step(float deltaTime);
    /// The animation phase: steps every enabled animator by its update mode's delta.
    static void StepAll();

    /// Fields "runtimeAnimatorController", "speed", "updateMode".
    static void Reflect(Reflector<Animator>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;     ///< index into the layer's states
        double time = 0.0;  ///< seconds into the state, before wrapping
        bool entered = true;  ///< the next step includes the start time for events
    };
    struct LayerState {
        Playing current;
        Playing next;            ///< state -1 outside a cross-fade
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
    };

    struct PendingEvent {
        double at;  ///< state time of the crossing, to order the events of one step
        AnimationEvent event;
    };

    const AnimatorState* StateOf(int layer, const Playing& playing) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    /// The layer that has the state (the given one, or the first for -1); -1 with a warning when none.
    int ResolveLayer(int stateHash, int layer, std::string_view what) const;
    Playing Enter(int layer, int stateIndex, float normalizedTime, const Playing* keepFrom) const;
    void StartDefaults();
    LayerState& PrepareLayer(int layer);
    void PlayOnLayer(int layer, int stateHash, float normalizedTime);
    void CrossFadeOnLayer(int layer, int stateHash, float duration, float normalizedTime);
    static float FadeWeight(const LayerState& layer);
    void Advance(int layer, Playing& playing, double seconds, std::vector<PendingEvent>& out);
    void CollectEvents(const AnimatorState& state, double from, double to, bool includeFrom, std::vector<PendingEvent>& out) const;
    void SamplePose(int layer, const Playing& playing, AnimationPose& pose) const;
    /// False for a layer the controller lacks (with an error line) or when there is nothing playing.
    bool ValidLayer(int layer, const char* operation) const;

    Ref<AnimatorController> m_controller;
    std::vector<LayerState> m_layers;
    std::map<const AnimationClip*, std::vector<AnimationEvent>> m_runtimeEvents;
    bool m_stopped = false;
    bool m_playedWhileDisabled = false;  ///< a Play while disabled stands when it is enabled
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::AnimatorUpdateMode, Normal, UnscaledTime)
