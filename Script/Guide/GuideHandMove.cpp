/*
 * Moves the hand with a small state machine driven by OnUpdate: Press, then one Move per path
 * segment, then Rest, then Press again through Restart. OnEnter copies the path and the hand's
 * normal scale, which the later phases and OnExit rely on.
 */
#include "Script/Guide/GuideHandMove.h"

#include <algorithm>

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace Rulo {

Engine::Transform* GuideHandMove::Hand() const {
    QvTool::Fsm::QvFsm* host = Owner();
    return host ? host->transform() : nullptr;
}

bool GuideHandMove::PointAt(int index, Engine::Vector3& position) const {
    if (index < 0 || index >= static_cast<int>(m_path.size()) || !m_path[index]) return false;
    position = m_path[index]->position();
    return true;
}

void GuideHandMove::OnEnter() {
    m_path.clear();
    const Engine::Ref<Engine::Transform> start = startPos.Value();
    const std::vector<Engine::Ref<Engine::Transform>>& points = targets.Value();
    if (start) m_path.push_back(start);
    // The start is normally the path's first point; it is walked once.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i > 0 || !start || points[i] != start) m_path.push_back(points[i]);
    Engine::Transform* hand = Hand();
    if (m_path.empty() || !hand) {
        Finish();
        return;
    }
    // Read once, before Restart shrinks the hand. Reading it on each loop could pick up a pressed
    // scale and shrink the hand further every time.
    m_scale = hand->localScale();
    Restart();
}

void GuideHandMove::Restart() {
    m_phase = Phase::Press;
    m_segment = 0;
    m_elapsed = 0.0f;
    Engine::Transform* hand = Hand();
    Engine::Vector3 start;
    if (!hand || !PointAt(0, start)) return;
    hand->SetPosition(start);
    hand->SetLocalScale(m_scale * pressScale);
}

void GuideHandMove::OnUpdate() {
    Engine::Transform* hand = Hand();
    if (finished || !hand) return;
    m_elapsed += Engine::Time::deltaTime;
    switch (m_phase) {
    case Phase::Press:
        if (m_elapsed < pressTime.Value()) return;
        hand->SetLocalScale(m_scale);
        m_elapsed = 0.0f;
        m_phase = m_path.size() > 1 ? Phase::Move : Phase::Rest;
        return;
    case Phase::Move: {
        // The lower bound avoids dividing by zero when moveTime is 0.
        const float span = std::max(moveTime.Value(), 0.0001f);
        const float k = std::clamp(m_elapsed / span, 0.0f, 1.0f);
        Engine::Vector3 from;
        Engine::Vector3 to;
        // Eases in and out: at k = 0.25 the factor is 0.0625 x 2.5, about 0.16, and at k = 0.5 it
        // is exactly half.
        if (PointAt(m_segment, from) && PointAt(m_segment + 1, to))
            hand->SetPosition(from + (to - from) * (k * k * (3.0f - 2.0f * k)));
        if (k < 1.0f) return;
        m_elapsed = 0.0f;
        // A path of three points has segments 0 and 1; after segment 1 the test reads 2 + 1 >= 3
        // and the hand rests.
        if (++m_segment + 1 >= static_cast<int>(m_path.size())) m_phase = Phase::Rest;
        return;
    }
    case Phase::Rest:
        if (m_elapsed >= pauseTime.Value()) Restart();
        return;
    }
}

void GuideHandMove::OnExit() {
    // Undoes a press cut short by leaving the state. With an empty path OnEnter never read the
    // scale, so there is nothing to put back.
    if (Engine::Transform* hand = Hand(); hand && !m_path.empty()) hand->SetLocalScale(m_scale);
}

void GuideHandMove::Reflect(Engine::Reflector<GuideHandMove>& r) {
    r.Field("targets", &GuideHandMove::targets)
        .Field("startPos", &GuideHandMove::startPos)
        .Field("moveTime", &GuideHandMove::moveTime)
        .Field("pressTime", &GuideHandMove::pressTime)
        .Field("pauseTime", &GuideHandMove::pauseTime)
        .Field("pressScale", &GuideHandMove::pressScale);
}

}  // namespace Rulo
