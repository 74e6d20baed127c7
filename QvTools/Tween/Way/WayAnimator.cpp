/*
 * Plays an object along a chain of bezier paths by advancing a fraction and sampling the current
 * path with it. UpdateEvent is the per-frame entry: it advances _percentage, derives usePercentage
 * from it, places the object and then checks for a newly reached control point. _percentage is the
 * time-based position, while usePercentage is what the path is sampled with, corrected for arc
 * length when normalised is set. The end events also drive the chain, because LoginoutRecursion
 * listens to the one that fits the mode and switches controllers from inside it.
 */
#include "QvTools/Tween/Way/WayAnimator.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tween/Way/WayBezier.h"
#include "QvTools/Tween/Way/WayController.h"

namespace QvTool {

void WayAnimator::SetCurWay(WayController* way) {
    if (way == mCWay.Get()) return;
    // The old controller is logged out while mCWay still names it, and mCWay names the new one
    // before Login, so a call back into the animator sees the matching controller.
    if (WayController* old = mCWay.Get()) old->Logout(this);
    mCWay = way;
    if (way) way->Login(this);
}

WayBezier* WayAnimator::bezier() const {
    WayController* way = mCWay.Get();
    return way ? way->bezier() : nullptr;
}

bool WayAnimator::isReversed() const {
    return mode == modes::reverse || mode == modes::reverseLoop || pingPongDirection < 0.0f;
}

void WayAnimator::SetParms(const std::vector<Engine::Ref<WayController>>& ways, modes newMode) {
    // The old controller and its subscription go before the list and mode change. The mode must be
    // set before LoginoutRecursion, which picks the event to listen to from it.
    LogoutRecursion();
    SetCurWay(nullptr);
    curIndex = 0;
    wayList = ways;
    mode = newMode;
    LoginoutRecursion();
}

void WayAnimator::SetParms(WayController* way, modes newMode) { SetParms({Engine::Ref<WayController>(way)}, newMode); }

void WayAnimator::Play() {
    if (playing) return;
    playing = true;
    // A finished single run goes back to its starting end. The loop modes need no rewind, as
    // UpdateAnimationTime wraps them.
    switch (mode) {
        case modes::once:
            if (_percentage >= 1.0f) _percentage = 0.0f;
            break;
        case modes::reverse:
            if (_percentage <= 0.0f) _percentage = 1.0f;
            break;
        case modes::pingPong:
            if (pingPongDirection == 1.0f && _percentage >= 1.0f) _percentage = 0.0f;
            else if (pingPongDirection != 1.0f && _percentage <= 0.0f) _percentage = 1.0f;
            break;
        case modes::loop:
        case modes::reverseLoop: break;
    }
    // AnimStarted marks a run from its starting end, so resuming at 0.4 after a pause raises
    // nothing.
    bool atStart = false;
    if (mode == modes::reverse || mode == modes::reverseLoop) atStart = _percentage >= 1.0f;
    else atStart = pingPongDirection < 0.0f ? _percentage >= 1.0f : _percentage <= 0.0f;
    if (atStart) AnimStarted.Invoke();
}

void WayAnimator::Pause() {
    playing = false;
    // Drops a pending timed resume, which would otherwise restart the animation after a manual
    // pause.
    CancelInvoke("Play");
    AnimPaused.Invoke();
}

void WayAnimator::Stop() {
    playing = false;
    CancelInvoke("Play");
    // The fraction is reset but the object is not moved; SetToCurrent would still sample the old
    // usePercentage.
    _percentage = 0.0f;
    AnimStopped.Invoke();
}

// Keeps the fraction, so travel turns round on the spot. Each swap stays within a pair that shares
// one ChainEvent, so the chain subscription remains valid.
void WayAnimator::Reverse() {
    switch (mode) {
        case modes::once: mode = modes::reverse; break;
        case modes::reverse: mode = modes::once; break;
        case modes::loop: mode = modes::reverseLoop; break;
        case modes::reverseLoop: mode = modes::loop; break;
        case modes::pingPong: pingPongDirection = pingPongDirection == -1.0f ? 1.0f : -1.0f; break;
    }
}

void WayAnimator::Init(int reversedIndex) {
    if (isReversed()) {
        _percentage = 1.0f;
        atPointNumber = reversedIndex;
    } else {
        _percentage = 0.0f;
        // With -1 stored, the first forward update sees point 0 as new and reports it.
        atPointNumber = -1;
    }
    if (playOnStart) Play();
}

void WayAnimator::UpdateEvent(float pathTime) {
    if (!playing) return;
    UpdateAnimationTime(pathTime);
    UpdateAnimation();
    UpdatePointReached();
}

// Places the object without raising point events or changing whether it plays.
void WayAnimator::Seek(float v) {
    WayController* way = mCWay.Get();
    if (!way) return;
    _percentage = std::clamp(v, 0.0f, 1.0f);
    usePercentage = normalised ? way->RecalculatePercentage(_percentage) : _percentage;
    UpdateAnimation();
}

void WayAnimator::RaiseEnd(int pointNumber, Engine::Event<>& event) {
    // The point is reported before the end event, because a chain listener on that event may
    // switch to another controller.
    AnimPointReached.Invoke();
    AnimPointReachedWithNumber.Invoke(pointNumber);
    event.Invoke();
}

void WayAnimator::UpdateAnimationTime(float pathTime) {
    WayBezier* path = bezier();
    const int lastPoint = path ? path->numberOfControlPoints() - 1 : -1;
    // pathTime is the duration of the whole path and must be positive: a 0.02 s frame on a 4 s
    // path adds 0.005.
    const float step = static_cast<float>(Engine::Time::deltaTime) / pathTime;
    switch (mode) {
        case modes::once:
            if (_percentage >= 1.0f) {
                // Cleared before the event is raised, so that a listener can call Play, which
                // returns early while playing is true.
                playing = false;
                RaiseEnd(lastPoint, AnimFinished);
            } else {
                _percentage += step;
            }
            break;
        case modes::loop:
            if (_percentage >= 1.0f) {
                // The wrap and the next step share one update. Any overshoot was already cut off
                // by the clamp at the end of the previous one.
                _percentage = 0.0f;
                RaiseEnd(lastPoint, AnimLooped);
            }
            _percentage += step;
            break;
        case modes::reverse:
            if (_percentage <= 0.0f) {
                playing = false;
                RaiseEnd(0, AnimFinished);
            } else {
                _percentage -= step;
            }
            break;
        case modes::reverseLoop:
            if (_percentage <= 0.0f) {
                _percentage = 1.0f;
                RaiseEnd(0, AnimLooped);
            }
            _percentage -= step;
            break;
        case modes::pingPong:
            // Unlike the other modes, this one steps first and raises its event in the same update
            // that reaches the end. Resuming just inside the end keeps a frame with zero deltaTime
            // from turning again.
            _percentage += step * pingPongDirection;
            if (_percentage >= 1.0f) {
                _percentage = 0.99f;
                pingPongDirection = -1.0f;
                RaiseEnd(lastPoint, AnimPingPong);
            }
            if (_percentage <= 0.0f) {
                _percentage = 0.01f;
                pingPongDirection = 1.0f;
                RaiseEnd(0, AnimPingPong);
            }
            break;
    }
    _percentage = std::clamp(_percentage, 0.0f, 1.0f);
    // Read again here because the events above can have replaced the controller.
    WayController* way = mCWay.Get();
    usePercentage = normalised && way ? way->RecalculatePercentage(_percentage) : _percentage;
}

void WayAnimator::UpdateAnimation() {
    WayBezier* path = bezier();
    if (!path) return;
    const float u = usePercentage;
    Engine::Transform* t = transform();
    // The position comes first, since the target view mode measures its look direction from it.
    t->SetPosition(path->GetPathPosition(u));
    if (cam) cam->fieldOfView = path->GetPathFOV(u);
    // Keeps the look samples on the path: on a loop 1.03 becomes 0.03, while an open path clamps
    // it to 1 and so looks along a shorter chord at its ends.
    auto around = [path](float v) {
        if (!path->loop) return std::clamp(v, 0.0f, 1.0f);
        if (v < 0.0f) return v + 1.0f;
        if (v > 1.0f) return v - 1.0f;
        return v;
    };
    switch (path->mode) {
        case WayBezier::viewmodes::usercontrolled: t->SetRotation(path->GetPathRotation(u)); break;
        case WayBezier::viewmodes::target:
            if (path->target) {
                const Engine::Vector3 look = path->target->position() - t->position();
                if (look.sqrMagnitude() > 0.0f) t->SetRotation(Engine::Quaternion::LookRotation(look));
            }
            break;
        case WayBezier::viewmodes::followpath:
        case WayBezier::viewmodes::reverseFollowpath: {
            const Engine::Vector3 prev = path->GetPathPosition(around(u - 0.05f));
            const Engine::Vector3 next = path->GetPathPosition(around(u + 0.05f));
            const bool follow = path->mode == WayBezier::viewmodes::followpath;
            const Engine::Vector3 look = follow ? next - prev : prev - next;
            if (look.sqrMagnitude() > 0.0f) t->SetRotation(Engine::Quaternion::LookRotation(look));
            if (follow) t->SetEulerAngles(t->eulerAngles() - t->forward() * path->GetPathTilt(u));
            break;
        }
    }
}

void WayAnimator::UpdatePointReached() {
    WayBezier* path = bezier();
    if (!path) return;
    const int n = path->GetPointNumber(usePercentage);
    if (n == atPointNumber) return;
    const bool reversed = isReversed();
    // The point number is the segment's start, so going backward the point just passed is the
    // previous number. With 3 curves, falling to 0.66 changes the number from 2 to 1, and point 2
    // was passed.
    const int reached = reversed ? atPointNumber : n;
    AnimPointReached.Invoke();
    if (!reversed) AnimPointReachedWithNumber.Invoke(n);
    // Reversed before any point was reported there is no point to delay at.
    const WayPoint* point = reached >= 0 && reached < path->numberOfControlPoints()
                                ? path->controlPoints()[static_cast<std::size_t>(reached)].Get()
                                : nullptr;
    if (point) {
        switch (point->delayMode) {
            case WayPoint::DELAY_MODES::timed:
                // Pause must precede Invoke, because it cancels any pending "Play".
                Pause();
                Invoke("Play", point->delayTime);
                break;
            case WayPoint::DELAY_MODES::indefinite: Pause(); break;
            case WayPoint::DELAY_MODES::none: break;
        }
    }
    // Recorded even when pausing, so the resumed run does not stop at the same point again.
    atPointNumber = n;
}

Engine::Event<>* WayAnimator::ChainEvent() {
    switch (mode) {
        case modes::once:
        case modes::reverse: return &AnimFinished;
        case modes::loop:
        case modes::reverseLoop: return &AnimLooped;
        case modes::pingPong: return &AnimPingPong;
    }
    return nullptr;
}

void WayAnimator::Unsubscribe() {
    if (mChainEvent) mChainEvent->Remove(mChainToken);
    mChainEvent = nullptr;
    mChainToken = 0;
}

// curIndex names the next entry, not the current one. With {A, null, B} the first call logs into A
// and leaves 1; the next end event logs A out, skips the null, logs into B and leaves 3. A
// single-run mode then stays on B, while a repeating mode resets to 0 and returns to A. Null
// entries advance the index too, so a list of nulls ends the loop.
void WayAnimator::LoginoutRecursion() {
    const int count = static_cast<int>(wayList.size());
    while (count > 0 && curIndex >= 0 && curIndex < count) {
        LogoutRecursion();
        WayController* way = wayList[static_cast<std::size_t>(curIndex)].Get();
        ++curIndex;
        if (!way) continue;
        SetCurWay(way);
        break;
    }
    // A subscription can exist without a controller, for example with an empty list, and
    // LogoutRecursion then leaves it alone. This also runs inside the event's own Invoke, so Event
    // has to allow Remove and Add during dispatch.
    Unsubscribe();
    mChainEvent = ChainEvent();
    mChainToken = mChainEvent->Add(this, [this]() { LoginoutRecursion(); });
    if (mode != modes::once && mode != modes::reverse && curIndex >= count) curIndex = 0;
}

void WayAnimator::LogoutRecursion() {
    if (!mCWay) return;
    Unsubscribe();
    SetCurWay(nullptr);
}

void WayAnimator::Start() {
    LoginoutRecursion();
    // Replaces any camera assigned earlier; without a Camera component the field of view is left
    // out.
    cam = GetComponent<Engine::Camera>();
}

void WayAnimator::Reflect(Engine::Reflector<WayAnimator>& r) {
    using S = WayAnimator;
    r.Field("playOnStart", &S::playOnStart).Field("mode", &S::mode).Field("normalised", &S::normalised);
    // The method name must match the string given to Invoke and CancelInvoke.
    r.Field("wayList", &S::wayList).Method("Play", &S::Play);
}

}  // namespace QvTool
