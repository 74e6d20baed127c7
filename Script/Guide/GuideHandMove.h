#pragma once
// GuideHandMove: the hand graph's move along a path, looped until the state is left. The host's
// object presses at `startPos` (scaled to `pressScale` for `pressTime`), glides through `targets`
// one point per `moveTime` (eased at both ends), rests at the last point for `pauseTime`, and starts
// over. A path of one point is a tap on it. World positions, on game time; a point whose object is
// gone keeps the hand where it is. An empty path finishes at once.
//
// Fields: "targets", "startPos", "moveTime", "pressTime", "pauseTime", "pressScale" (and "enabled").

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace Rulo {

class GuideHandMove : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(GuideHandMove, "Rulo.GuideHandMove", QvTool::Fsm::FsmStateAction)
public:
    QvTool::Fsm::FsmTransformList targets;
    QvTool::Fsm::FsmTransform startPos;
    QvTool::Fsm::FsmFloat moveTime = QvTool::Fsm::FsmFloat(0.35f);
    QvTool::Fsm::FsmFloat pressTime = QvTool::Fsm::FsmFloat(0.3f);
    QvTool::Fsm::FsmFloat pauseTime = QvTool::Fsm::FsmFloat(0.6f);
    float pressScale = 0.85f;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Reflect(Engine::Reflector<GuideHandMove>& r);

private:
    enum class Phase { Press, Move, Rest };
    Engine::Transform* Hand() const;
    /// The world position of path point `index` (0 is the start); false when that point is gone.
    bool PointAt(int index, Engine::Vector3& position) const;
    void Restart();

    std::vector<Engine::Ref<Engine::Transform>> m_path;
    Phase m_phase = Phase::Press;
    int m_segment = 0;
    float m_elapsed = 0.0f;
    Engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
};

}  // namespace Rulo
