#pragma once
// WayAnimator: moves its object along the path of its current WayController, which drives it each
// frame. Modes once, loop, reverse, reverseLoop and pingPong (turning at 0.99 and 0.01); the end
// events fire in the update after the one that reached the end. It sets its camera's field of
// view from the path, orients by the path's view mode, reports each control point it passes and
// pauses where a point asks for a delay (a timed delay resumes by a delayed "Play" that Pause and
// Stop cancel). Through `wayList` it plays controllers in turn, moving on at the event that ends a
// path in its mode; it holds one registration for that event at a time. Without a controller
// Seek and SetToCurrent place nothing. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"

namespace QvTool {

class WayBezier;
class WayController;

class WayAnimator : public Engine::Behaviour {
    ENGINE_TYPE(WayAnimator, "QvTool.WayAnimator", Engine::Behaviour)
public:
    enum class modes { once = 0, loop = 1, reverse = 2, reverseLoop = 3, pingPong = 4 };

    bool playOnStart = true;
    modes mode = modes::once;
    bool normalised = true;
    Engine::Ref<Engine::Camera> cam;
    std::vector<Engine::Ref<WayController>> wayList;
    int curIndex = 0;
    float pingPongDirection = 1.0f;
    bool playing = false;
    int atPointNumber = -1;
    float usePercentage = 0.0f;

    Engine::Event<> AnimStarted;
    Engine::Event<> AnimPaused;
    Engine::Event<> AnimStopped;
    Engine::Event<> AnimFinished;
    Engine::Event<> AnimLooped;
    Engine::Event<> AnimPingPong;
    Engine::Event<> AnimPointReached;
    Engine::Event<int> AnimPointReachedWithNumber;

    float percentage() const { return _percentage; }
    WayController* curWay() const { return mCWay.Get(); }
    /// A different controller: logs out of the old one and into the new one.
    void SetCurWay(WayController* way);
    WayBezier* bezier() const;
    bool isReversed() const;

    void SetParms(const std::vector<Engine::Ref<WayController>>& ways, modes newMode);
    void SetParms(WayController* way, modes newMode);
    /// Nothing while playing; else rewinds where the run ended and plays.
    void Play();
    void Pause();
    /// Stops at fraction 0.
    void Stop();
    void Reverse();
    void Init(int reversedIndex);
    void UpdateEvent(float pathTime);
    void Seek(float v);
    void SetToCurrent() { UpdateAnimation(); }

    /// Fields "playOnStart", "mode", "normalised", "wayList"; method "Play".
    static void Reflect(Engine::Reflector<WayAnimator>& r);

protected:
    void Start() override;

private:
    void UpdateAnimationTime(float pathTime);
    void UpdateAnimation();
    void UpdatePointReached();
    void RaiseEnd(int pointNumber, Engine::Event<>& event);
    void LoginoutRecursion();
    void LogoutRecursion();
    Engine::Event<>* ChainEvent();
    void Unsubscribe();

    float _percentage = 0.0f;
    Engine::Ref<WayController> mCWay;
    Engine::Event<>* mChainEvent = nullptr;
    Engine::EventToken mChainToken = 0;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::WayAnimator::modes, once, loop, reverse, reverseLoop, pingPong)
