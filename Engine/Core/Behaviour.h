#pragma once
// Behaviour: a component with an enabled flag and lifecycle hooks.
//
// The hooks are called by the engine, each through SafeCall with the behaviour as context, so an
// exception in one is logged and the engine goes on:
//   Awake        once, when its object is first active in the hierarchy (inside AddComponent or
//                Instantiate when it already is), enabled or not;
//   OnEnable     after Awake and whenever it becomes enabled and active in the hierarchy again;
//   Start        once, before its first FixedUpdate/Update/LateUpdate (Scheduler::RunPendingStarts);
//   FixedUpdate, Update, LateUpdate  each frame while enabled and active (Scheduler);
//   OnDisable    when it stops being enabled and active (disabled, object deactivated, destroyed);
//   OnDestroy    once, when it is destroyed, if its Awake ran; it is still alive (Refs true) inside;
//   OnApplicationFocus, OnApplicationPause, OnApplicationQuit  while enabled and active.
// A hook is scheduled only when the class overrides it. Every class must declare ENGINE_TYPE for
// its overrides to be seen. Edge cases:
//   - deactivating its own object (or disabling itself) inside Awake: no OnEnable follows;
//   - Destroy inside Awake, OnEnable or Start: no Start or Update follow; OnDisable and OnDestroy
//     come at the end of the frame;
//   - DestroyImmediate of itself or its object inside any hook: the call returns into the hook with
//     the behaviour freed, so the hook must not touch its members afterwards; the walk skips it.
// Main thread only.

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Routines.h"

namespace Engine {

/// Bits of TypeInfo::hookMask.
namespace HookBit {
inline constexpr std::uint32_t Awake = 1u << 0;
inline constexpr std::uint32_t OnEnable = 1u << 1;
inline constexpr std::uint32_t Start = 1u << 2;
inline constexpr std::uint32_t FixedUpdate = 1u << 3;
inline constexpr std::uint32_t Update = 1u << 4;
inline constexpr std::uint32_t LateUpdate = 1u << 5;
inline constexpr std::uint32_t OnDisable = 1u << 6;
inline constexpr std::uint32_t OnDestroy = 1u << 7;
inline constexpr std::uint32_t OnApplicationFocus = 1u << 8;
inline constexpr std::uint32_t OnApplicationPause = 1u << 9;
inline constexpr std::uint32_t OnApplicationQuit = 1u << 10;
}  // namespace HookBit

class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, "Engine.Behaviour", Component)
public:
    bool enabled() const { return m_enabled; }
    /// Enabling an active behaviour calls OnEnable (and Awake first if it never ran); disabling an
    /// enabled, active one calls OnDisable. Setting the value it already has does nothing.
    void SetEnabled(bool value);
    /// True between its OnEnable and its OnDisable.
    bool isActiveAndEnabled() const { return m_running; }

    /// Starts a routine owned by this behaviour; its first step runs inside the call. It stops when
    /// the object becomes inactive in the hierarchy or the behaviour is destroyed (disabling the
    /// behaviour alone does not stop it). On an inactive object it logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    /// Stopping a routine of another owner, or one that ended, does nothing.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls the bindable method `methodName` after `delay` seconds of game time (and then every
    /// `repeatRate` seconds for InvokeRepeating). Cancelled when the behaviour is destroyed.
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(const std::string& methodName, float delay, float repeatRate);
    /// Cancels the pending calls of `methodName`, or all of them when it is empty.
    void CancelInvoke(const std::string& methodName = {});
    bool IsInvoking(const std::string& methodName = {}) const;

    /// The HookMaskOf customisation point: which hooks T overrides.
    template <class T>
    static std::uint32_t ComputeHookMask();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scheduler;
    friend class SceneObject;
    friend void DestroyImmediate(Object* target);

    bool Has(std::uint32_t hook) const { return (GetType().hookMask & hook) != 0; }
    /// Brings the hooks in line with the state: Awake once the object is active, then OnEnable or
    /// OnDisable as "enabled, active and not being destroyed" changes. Safe to call at any time.
    void SyncState();
    void NotifyDestroy();
    /// Calls a hook; an exception is logged with the behaviour as context if it is still alive.
    template <class F>
    void CallHook(F&& hook);

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_running = false;          ///< OnEnable ran and OnDisable has not since
    bool m_started = false;
    bool m_destroyNotified = false;  ///< OnDestroy has been called
    /// Bumped whenever its scheduled entries go stale (disabled, queued for destruction).
    std::uint32_t m_serial = 0;
};

/// Sees overridden hooks whatever their access: every ENGINE_TYPE class befriends it.
struct HookProbe {
    template <class T>
    static std::uint32_t Mask() {
        std::uint32_t mask = 0;
        auto add = [&mask](bool overridden, std::uint32_t bit) {
            if (overridden) mask |= bit;
        };
        add(!std::is_same_v<decltype(&T::Awake), decltype(&Behaviour::Awake)>, HookBit::Awake);
        add(!std::is_same_v<decltype(&T::OnEnable), decltype(&Behaviour::OnEnable)>, HookBit::OnEnable);
        add(!std::is_same_v<decltype(&T::Start), decltype(&Behaviour::Start)>, HookBit::Start);
        add(!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>, HookBit::FixedUpdate);
        add(!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>, HookBit::Update);
        add(!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>, HookBit::LateUpdate);
        add(!std::is_same_v<decltype(&T::OnDisable), decltype(&Behaviour::OnDisable)>, HookBit::OnDisable);
        add(!std::is_same_v<decltype(&T::OnDestroy), decltype(&Behaviour::OnDestroy)>, HookBit::OnDestroy);
        add(!std::is_same_v<decltype(&T::OnApplicationFocus), decltype(&Behaviour::OnApplicationFocus)>,
            HookBit::OnApplicationFocus);
        add(!std::is_same_v<decltype(&T::OnApplicationPause), decltype(&Behaviour::OnApplicationPause)>,
            HookBit::OnApplicationPause);
        add(!std::is_same_v<decltype(&T::OnApplicationQuit), decltype(&Behaviour::OnApplicationQuit)>,
            HookBit::OnApplicationQuit);
        return mask;
    }
};

template <class F>
void Behaviour::CallHook(F&& hook) {
    // The context is taken after the call: the hook may have destroyed its own behaviour.
    Ref<Behaviour> self(this);
    std::exception_ptr error;
    try {
        hook();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) SafeCall([&error] { std::rethrow_exception(error); }, self.Get());
}

template <class T>
std::uint32_t Behaviour::ComputeHookMask() {
    return HookProbe::Mask<T>();
}

}  // namespace Engine
