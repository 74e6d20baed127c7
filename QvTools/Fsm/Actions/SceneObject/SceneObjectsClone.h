#pragma once
// SceneObjectsClone: a series of `count` clones of `template` under `parent`, the first on enter and
// each later one after its own random gap of `minTimeDis`..`maxTimeDis` seconds of game time (at most
// one per frame). Every position is planned on enter around the centre (`parent`'s world position +
// `centerOffser`, or `centerOffser` alone) by `randomArea`. Each clone is appended to `list`, gets
// its planned world position, plays `soundOnCreate`, and `list` is then written to `storeArray`
// unless that is unbound. When the last clone is made the action finishes and sends `finishEvent`
// (unless None).
//
// Each enter starts a new list and a new gap count. A count of 0 or less finishes on enter without
// cloning; a missing template finishes on enter and logs "Template is Null~!!". Leaving the state
// stops the series; the clones made stay.

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Sound/Core/SoundReference.h"

namespace QvTool::Fsm::Actions {

class SceneObjectsClone : public FsmStateAction {
    ENGINE_TYPE(SceneObjectsClone, "QvTool.Fsm.Actions.SceneObjectsClone", FsmStateAction)
public:
    enum class RandomArea { None = 0, Circle = 1, Rectangle = 2, Arrangement = 3 };

    /// Authored as "template" (a keyword here).
    FsmSceneObject template_;
    FsmSceneObject parent;
    FsmVector3 centerOffser;
    FsmInt count;
    FsmFloat minTimeDis;
    FsmFloat maxTimeDis;
    FsmSceneObjectList storeArray;
    RandomArea randomArea = RandomArea::None;
    FsmFloat radius;
    FsmVector2 size;
    FsmVector2 spacing;
    FsmVector2 skew;
    FsmInt countPerRow;
    bool xRandom = false;
    FsmFloat xPercent;
    FsmFloat xMin;
    FsmFloat xMax;
    bool yRandom = false;
    FsmFloat yPercent;
    FsmFloat yMin;
    FsmFloat yMax;
    SoundReference soundOnCreate;
    float soundVolumePercent = 0.0f;
    bool soundFollowCloner = false;
    FsmEvent finishEvent;

    /// Seconds since the last clone.
    float waitParm = 0.0f;
    /// The current gap.
    float ranParm = 0.0f;
    /// Clones to make in this run.
    int countParm = 0;
    /// Clones made in this run.
    int curCount = 0;
    /// The clones of this run.
    std::vector<Engine::Ref<Engine::SceneObject>> list;
    /// The planned world positions of this run.
    std::vector<Engine::Vector3> poses;

    SceneObjectsClone();

    void OnEnter() override;
    /// "no template" when none is chosen.
    std::string ErrorCheck() const override;
    void OnUpdate() override;
    /// Makes `parent` a constant holding the host's own object.
    void Reset() override;

    /// The authored fields above, "template" to "finishEvent", in order.
    static void Reflect(Engine::Reflector<SceneObjectsClone>& r);

private:
    Engine::Vector3 GetCenterPos() const;
    /// The position of planned clone `k` (the number of positions already planned).
    Engine::Vector3 GetRandomPos(int k) const;
    void CreateTemplate(const Engine::Vector3& position);
    void DoFinish();
};

}  // namespace QvTool::Fsm::Actions

ENGINE_ENUM_NAMES(QvTool::Fsm::Actions::SceneObjectsClone::RandomArea, None, Circle, Rectangle, Arrangement)
