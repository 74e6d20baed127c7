/*
 * Spawns a timed series of clones at positions chosen in advance. OnEnter resets the run state,
 * plans all positions and makes the first clone; OnUpdate counts game time and makes the rest from
 * the same plan. CreateTemplate does the work for each clone, and DoFinish is the one exit for a
 * completed, empty or templateless run.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectsClone.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Tools/Utility/QvArrangement.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool::Fsm::Actions {

SceneObjectsClone::SceneObjectsClone()
    : centerOffser(Engine::Vector3::zero()),
      count(2),
      minTimeDis(0.1f),
      maxTimeDis(0.15f),
      radius(1.0f),
      size(Engine::Vector2(1.0f, 1.0f)),
      spacing(Engine::Vector2(1.0f, 1.0f)),
      skew(Engine::Vector2(0.0f, 0.0f)),
      countPerRow(5),
      xPercent(50.0f),
      xMin(-0.1f),
      xMax(0.1f),
      yPercent(50.0f),
      yMin(-0.1f),
      yMax(0.1f) {}

void SceneObjectsClone::OnEnter() {
    if (!template_.Value()) {
        DoFinish();
        Engine::Debug::Log("Template is Null~!!");
        return;
    }
    // A fresh list, so a variable still holding the previous run's clones keeps them.
    poses.clear();
    list = {};
    waitParm = 0.0f;
    curCount = 0;
    ranParm = Engine::Random::Range(minTimeDis.Value(), maxTimeDis.Value());
    // The count is fixed here for the whole run, so changing the variable later does not lengthen
    // or shorten the series.
    countParm = count.Value();
    if (countParm <= 0) {
        DoFinish();
        return;
    }
    // All positions are worked out now, so a parent that moves during the series does not shift
    // the clones still to come.
    for (int k = 0; k < countParm; ++k) poses.push_back(GetRandomPos(k));
    CreateTemplate(poses[0]);
    curCount = 1;
    if (countParm == 1) DoFinish();
}

void SceneObjectsClone::OnUpdate() {
    // The size test keeps the index into poses below within range.
    if (finished || curCount >= countParm || curCount >= static_cast<int>(poses.size())) return;
    waitParm += Engine::Time::deltaTime;
    // With a gap of 0.12 and frames of 0.05 seconds, the sum goes 0.05, 0.10, 0.15, so the clone
    // comes on the third update. The extra 0.03 is dropped when waitParm returns to 0.
    if (waitParm <= ranParm) return;
    ranParm = Engine::Random::Range(minTimeDis.Value(), maxTimeDis.Value());
    CreateTemplate(poses[static_cast<std::size_t>(curCount)]);
    waitParm = 0.0f;
    ++curCount;
    if (curCount >= countParm) DoFinish();
}

void SceneObjectsClone::Reset() {
    QvFsm* host = Owner();
    parent = FsmSceneObject(host ? host->sceneObject() : nullptr);
}

Engine::Vector3 SceneObjectsClone::GetCenterPos() const {
    const Engine::SceneObject* center = parent.Value().Get();
    // The offset is added along world axes, without the parent's rotation or scale. A parent at
    // (5, 0, 0) with offset (1, 0, 0) gives (6, 0, 0); without a parent the centre is (1, 0, 0).
    return center ? Engine::Vector3(center->transform()->position() + centerOffser.Value()) : centerOffser.Value();
}

Engine::Vector3 SceneObjectsClone::GetRandomPos(int k) const {
    const Engine::Vector3 c = GetCenterPos();
    switch (randomArea) {
        case RandomArea::None:
            return c;
        case RandomArea::Circle: {
            const Engine::Vector2 r = Engine::Random::insideUnitCircle();
            const float scale = radius.Value();
            // A unit circle point of (0.5, -0.5) with radius 2 lands at (1, -1) from the centre; z
            // stays that of the centre.
            return Engine::Vector3(c + Engine::Vector3(r.x * scale, r.y * scale, 0.0f));
        }
        case RandomArea::Rectangle: {
            // The size counts as half the extent: a size of (1, 1) spans -1 to 1 on both axes. The
            // absolute value keeps the bounds in order for a negative size.
            const float halfX = std::abs(size.Value().x);
            const float halfY = std::abs(size.Value().y);
            const float x = Engine::Random::Range(-halfX, halfX);
            const float y = Engine::Random::Range(-halfY, halfY);
            return Engine::Vector3(c + Engine::Vector3(x, y, 0.0f));
        }
        case RandomArea::Arrangement: {
            // This is the only area that uses k, which selects the clone's slot in the layout.
            const Engine::Vector2 slot =
                QvArrangement::CalcArrangementPos(k, skew.Value(), spacing.Value(), countPerRow.Value());
            // The flag is tested first, so the odds are rolled only for an enabled axis. The two
            // axes roll separately, and one may be shifted while the other stays on its slot.
            const float jitterX =
                xRandom && QvTools::OddsByFloat(xPercent.Value()) ? Engine::Random::Range(xMin.Value(), xMax.Value()) : 0.0f;
            const float jitterY =
                yRandom && QvTools::OddsByFloat(yPercent.Value()) ? Engine::Random::Range(yMin.Value(), yMax.Value()) : 0.0f;
            return Engine::Vector3(c + Engine::Vector3(slot.x + jitterX, slot.y + jitterY, 0.0f));
        }
    }
    // Reached only when randomArea holds a number outside the four named values; the centre is
    // used then.
    return c;
}

void SceneObjectsClone::CreateTemplate(const Engine::Vector3& position) {
    Engine::SceneObject* clone = QvTools::AddSceneObj(parent.Value().Get(), template_.Value().Get(), false, false);
    list.emplace_back(clone);
    if (clone) clone->transform()->SetPosition(position);
    if (!soundOnCreate.IsNullOrEmpty())
        soundOnCreate.Play(soundVolumePercent, soundFollowCloner && clone ? clone->transform() : nullptr, {});
    // Written after each clone, so other actions can read the growing list while the series is
    // still running.
    if (!storeArray.IsNone()) storeArray.SetValue(list);
}

void SceneObjectsClone::DoFinish() {
    // Finishing first makes finishEvent the later of the two, the same order as a timed Wait.
    Finish();
    if (finishEvent.IsNone()) return;
    if (Fsm* fsm = GetFsm()) fsm->Event(finishEvent);
}

std::string SceneObjectsClone::ErrorCheck() const {
    if (template_.IsUnset()) return "no template: template names no object to clone";
    return {};
}

void SceneObjectsClone::Reflect(Engine::Reflector<SceneObjectsClone>& r) {
    using S = SceneObjectsClone;
    // The run state, from waitParm to poses, is left out of the fields because OnEnter builds it
    // anew.
    r.Field("template", &S::template_).Field("parent", &S::parent).Field("centerOffser", &S::centerOffser);
    r.Field("count", &S::count).Field("minTimeDis", &S::minTimeDis).Field("maxTimeDis", &S::maxTimeDis);
    r.Field("storeArray", &S::storeArray).Field("randomArea", &S::randomArea).Field("radius", &S::radius);
    r.Field("size", &S::size).Field("spacing", &S::spacing).Field("skew", &S::skew);
    r.Field("countPerRow", &S::countPerRow);
    r.Field("xRandom", &S::xRandom).Field("xPercent", &S::xPercent).Field("xMin", &S::xMin).Field("xMax", &S::xMax);
    r.Field("yRandom", &S::yRandom).Field("yPercent", &S::yPercent).Field("yMin", &S::yMin).Field("yMax", &S::yMax);
    r.Field("soundOnCreate", &S::soundOnCreate).Field("soundVolumePercent", &S::soundVolumePercent);
    r.Field("soundFollowCloner", &S::soundFollowCloner).Field("finishEvent", &S::finishEvent);
}

}  // namespace QvTool::Fsm::Actions
