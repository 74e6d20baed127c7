#pragma once
// Routine: the coroutine type of routines that wait across frames, and the things they can await.
//
//     Engine::Routine Blink(Engine::Ref<Engine::SceneObject> light) {
//         for (int i = 0; i < 3; ++i) {
//             light->SetActive(!light->activeSelf());
//             co_await Engine::WaitSeconds(0.5f);
//         }
//     }
//     behaviour.StartRoutine(Blink(light));
//
// A routine does nothing until it is started (Routines::Start or Behaviour::StartRoutine); its
// first step then runs inside that call. Every later step runs on the main loop at the frame
// step its wait names. The awaitables are transient: await them at once, never store them.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

/// What a suspended routine waits for; filled by the awaitables, read by the scheduler.
struct RoutineWait {
    enum class Kind { Ready, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Child };
    Kind kind = Kind::Ready;
    int frame = 0;        ///< frame count when the routine suspended
    double until = 0;     ///< game time (GameSeconds) or clock time (RealSeconds) the wait ends at
    std::function<bool()> predicate;
    std::uint64_t child = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }

    /// Hands the coroutine frame to the scheduler, which owns it from then on.
    Handle Release() { return std::exchange(m_handle, {}); }

    /// Awaiting a routine runs it as a child: the parent resumes once the child has finished.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

namespace RoutineAwaitDetail {
/// Records `wait` on the suspending routine, stamped with the current frame.
void Suspend(Routine::Handle handle, RoutineWait wait);
/// Records a wait of `kind` that ends at `until` (game or clock time, by kind).
inline void SuspendUntil(Routine::Handle handle, RoutineWait::Kind kind, double until = 0) {
    RoutineWait wait;
    wait.kind = kind;
    wait.until = until;
    Suspend(handle, std::move(wait));
}
/// Starts `child` under the routine being resumed; 0 when it finished within its first step.
std::uint64_t StartChild(Routine child);
/// The clock reading and game time that waits are measured against.
double ClockNow();
double GameTime();
}  // namespace RoutineAwaitDetail

struct Routine::ChildAwaiter {
    Routine child;
    std::uint64_t id = 0;

    bool await_ready() {
        id = RoutineAwaitDetail::StartChild(std::move(child));
        return id == 0;
    }
    void await_suspend(Routine::Handle handle) {
        RoutineWait wait;
        wait.kind = RoutineWait::Kind::Child;
        wait.child = id;
        RoutineAwaitDetail::Suspend(handle, std::move(wait));
    }
    void await_resume() {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

/// Resumes at frame step 5 of the next frame.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) const {
        RoutineAwaitDetail::SuspendUntil(handle, RoutineWait::Kind::NextFrame);
    }
    void await_resume() const {}
};

/// Resumes at the end of the current frame (step 9), after rendering.
struct EndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) const {
        RoutineAwaitDetail::SuspendUntil(handle, RoutineWait::Kind::EndOfFrame);
    }
    void await_resume() const {}
};

/// Resumes at the first frame whose scaled game time is `seconds` past the suspension; always at
/// least one frame later.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) const {
        RoutineAwaitDetail::SuspendUntil(handle, RoutineWait::Kind::GameSeconds, RoutineAwaitDetail::GameTime() + seconds);
    }
    void await_resume() const {}
};

/// As WaitSeconds on the real clock, unaffected by the time scale.
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) const {
        RoutineAwaitDetail::SuspendUntil(handle, RoutineWait::Kind::RealSeconds, RoutineAwaitDetail::ClockNow() + seconds);
    }
    void await_resume() const {}
};

/// Resumes at frame step 5 of the first later frame in which `predicate` is true.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) {
        RoutineWait wait;
        wait.kind = RoutineWait::Kind::Until;
        wait.predicate = std::move(predicate);
        RoutineAwaitDetail::Suspend(handle, std::move(wait));
    }
    void await_resume() const {}
};

/// A delay of whole milliseconds on the real clock that resumes on the main loop. A delay of 0 or
/// less is complete at once: the routine goes on without suspending.
struct Delay {
    int milliseconds;
    explicit Delay(int ms) : milliseconds(ms) {}
    bool await_ready() const { return milliseconds <= 0; }
    void await_suspend(Routine::Handle handle) const {
        RoutineAwaitDetail::SuspendUntil(handle, RoutineWait::Kind::RealSeconds,
                                         RoutineAwaitDetail::ClockNow() + milliseconds / 1000.0);
    }
    void await_resume() const {}
};

}  // namespace Engine
