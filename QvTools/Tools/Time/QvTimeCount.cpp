#include "QvTools/Tools/Time/QvTimeCount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/QvTime.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {
namespace {

// Shortest text that reads back as the same float ("1", "0.25").
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class List>
void Erase(List& list, const QvTimeCount* counter) {
    std::erase_if(list, [counter](const auto& c) { return c.get() == counter; });
}

}  // namespace

void QvTimeCount::SetIsInit(bool value) {
    if (value == mInit) return;
    mInit = value;
    auto& free = _StaticQvTimeCount::listGc;
    auto& running = _StaticQvTimeCount::curTimeCount;
    if (value) {
        m_startTick = QvTime::tickCount();
        QvTime::Load();
        Erase(free, this);
        m_runningIndex = running.size();
        running.push_back(shared_from_this());
    } else {
        ++m_generation;
        // Its running entry moves to the free list and stays behind empty, dropped later
        // (_StaticQvTimeCount::DropEnded), so that an end costs the same however many run.
        if (m_runningIndex < running.size() && running[m_runningIndex].get() == this) {
            free.push_back(std::move(running[m_runningIndex]));
            _StaticQvTimeCount::Ended();
        } else {
            free.push_back(shared_from_this());
        }
        eventTimeCount = nullptr;
        target.Reset();
        queueTime.clear();
    }
}

void QvTimeCount::Init(Engine::Component* component, float sum, DelTimeCount callback) {
    target = component;
    SetIsInit(true);
    Init(sum, std::move(callback));
}

void QvTimeCount::Init(float sum, DelTimeCount callback) {
    eventTimeCount = std::move(callback);
    ++m_callbackSerial;
    timeParam = 0;
    timeSum = std::isnan(sum) ? 0 : sum;
    Report();
}

void QvTimeCount::AddToQueue(float sum, DelTimeCount callback) {
    queueTime.push_back(TimeCount{sum, std::move(callback)});
}

void QvTimeCount::DoUpdate() {
    const Engine::Component* owner = target.Get();
    if (!owner) {
        DestroyThis();
        return;
    }
    const float delta = ignoreTime ? QvTime::deltaTime() : Engine::Time::deltaTime;
    const float next = timeParam + delta < timeSum ? timeParam + delta : timeSum;
    if (next != timeParam) {
        timeParam = next;
        const std::uint32_t generation = m_generation;
        Report(owner);
        // The callback may have stopped this count, and the counter may already serve another.
        if (generation != m_generation) return;
    }
    if (timeParam == timeSum) CheckNext();
}

void QvTimeCount::DestroyThis() {
    if (debugLog)
        Engine::Debug::Log("Finished Time Count sumTime is " + FloatText(timeSum) + " curTime is " + FloatText(timeParam),
                           target.Get());
    SetIsInit(false);
    debugLog = false;
}

void QvTimeCount::CheckNext() {
    if (queueTime.empty()) {
        DestroyThis();
        return;
    }
    TimeCount segment = std::move(queueTime.front());
    queueTime.pop_front();
    Init(segment.timeSum, std::move(segment.eventTimeCount));
}

void QvTimeCount::OnClockTick() {
    if (mInit && m_startTick != QvTime::tickCount()) DoUpdate();
}

void QvTimeCount::Report(const Engine::Object* context) {
    if (!eventTimeCount) return;
    // Moved out while it runs (a move, unlike a copy, costs no call): the callback may end this
    // count or give the counter another callback, either of which replaces eventTimeCount.
    DelTimeCount callback = std::move(eventTimeCount);
    eventTimeCount = nullptr;
    const std::uint32_t generation = m_generation;
    const std::uint32_t serial = m_callbackSerial;
    const float cur = timeParam;
    const float sum = timeSum;
    Engine::SafeCall([&] { callback(cur, sum); }, context);
    if (generation == m_generation && serial == m_callbackSerial && !eventTimeCount)
        eventTimeCount = std::move(callback);
}

}  // namespace QvTool
