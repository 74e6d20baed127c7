#pragma once
// RatePlaySound_OnPlayEvent: a RatePlaySound that raises `onPlayEvent` when a play starts and
// `onPlayDoneEvent` when it finishes. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Sound/Action/RatePlaySound.h"

namespace QvTool {

class RatePlaySound_OnPlayEvent : public RatePlaySound {
    ENGINE_TYPE(RatePlaySound_OnPlayEvent, "QvTool.RatePlaySound_OnPlayEvent", RatePlaySound)
public:
    Engine::EventList<> onPlayEvent;
    Engine::EventList<> onPlayDoneEvent;

    /// Fields "onPlayEvent", "onPlayDoneEvent".
    static void Reflect(Engine::Reflector<RatePlaySound_OnPlayEvent>& r);

protected:
    void OnPlaySound() override { onPlayEvent.Invoke(); }
    void OnPlayDone() override { onPlayDoneEvent.Invoke(); }
};

}  // namespace QvTool
