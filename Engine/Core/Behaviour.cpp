/*
 * Turns changes of the enabled flag, the object's active state and destruction into lifecycle hook
 * calls, and passes routine and delayed-call requests on to Routines and Invokes. SyncState is the
 * centre: it works out whether the behaviour should be running, compares that with m_running and
 * calls OnEnable or OnDisable only on a difference. Since a hook can free its own behaviour,
 * SyncState and NotifyDestroy hold a Ref to it across hook calls and test that before touching
 * members again.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/HierarchyVersion.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Time/Invokes.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    // Without an object, as inside a constructor, only the flag is stored; a later SyncState reads
    // it.
    if (sceneObject()) SyncState();
}

void Behaviour::SyncState() {
    Ref<Behaviour> self(this);
    if (!m_awoken) {
        const SceneObject* object = sceneObject();
        if (m_destroying || object->m_destroying || !object->activeInHierarchy()) return;
        // Set before the hook, so that a SyncState reached from inside Awake doesn't call Awake
        // again.
        m_awoken = true;
        if (Has(HookBit::Awake)) CallHook([this] { Awake(); });
        if (!self) return;
    }
    // Read afresh, because Awake may have disabled the behaviour or deactivated its object.
    const SceneObject* object = sceneObject();
    const bool objectLive = object->activeInHierarchy() && !m_destroying && !object->m_destroying;
    const bool running = m_enabled && objectLive;
    if (running != m_running) {
        // The flag changes before the hook, so that a hook that flips the state again is seen as a change.
        m_running = running;
        HierarchyVersion::Advance();
        if (running) {
            Scheduler::Enabled(*this);
            if (Has(HookBit::OnEnable)) CallHook([this] { OnEnable(); });
        } else {
            Scheduler::Unschedule(*this);
            if (Has(HookBit::OnDisable)) CallHook([this] { OnDisable(); });
        }
    }
    // After OnDisable, so that a routine it starts on a deactivating object stops too.
    if (self && !objectLive) Routines::StopAll(*this);
}

void Behaviour::NotifyDestroy() {
    if (!m_awoken || m_destroyNotified) return;
    // Marked before the hook, so a nested call from within OnDestroy returns at the check above.
    m_destroyNotified = true;
    Ref<Behaviour> self(this);
    if (Has(HookBit::OnDestroy)) CallHook([this] { OnDestroy(); });
    if (!self) return;
    // After the hook, so that routines and invokes which OnDestroy itself starts are ended too.
    Routines::StopAll(*this);
    Invokes::Cancel(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    const SceneObject* object = sceneObject();
    if (!object || !object->activeInHierarchy()) {
        Debug::LogError("Routine couldn't be started because the game object '" + (object ? object->name : std::string()) +
                            "' is inactive!",
                        this);
        return {};
    }
    return Routines::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Routines::IsOwnedBy(handle, *this)) Routines::Stop(handle);
}

void Behaviour::StopAllRoutines() { Routines::StopAll(*this); }

void Behaviour::Invoke(const std::string& methodName, float delay) { Invokes::Schedule(*this, methodName, delay); }

void Behaviour::InvokeRepeating(const std::string& methodName, float delay, float repeatRate) {
    Invokes::Schedule(*this, methodName, delay, repeatRate);
}

void Behaviour::CancelInvoke(const std::string& methodName) { Invokes::Cancel(*this, methodName); }

bool Behaviour::IsInvoking(const std::string& methodName) const { return Invokes::IsPending(*this, methodName); }

}  // namespace Engine
