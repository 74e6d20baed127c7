#pragma once
// GuideCtrl: the tutorial. When the tutorial root first wakes it starts the tutorial board in level
// mode on the five tutorial levels, at the level of the saved step. While the player hesitates a
// hand shows the move to make; in the two bomb lessons the screen is masked around the bomb button
// and then around the board. Each finished level advances the saved step and asks for a save; after
// the last one the tutorial graph's "OnGuideDone" leads to onGuideDone (the app shows its main root).
//
// Step. The saved step is clamped to Merge6..Done, and a stored value at or above Done reads as
// finished, so a level end taken twice can never keep the main game shut.
//
// Hint timing, each frame: the hand shows along the level's path once more than showGuideWithTime
// game seconds have passed since lastInputTime with no drag and no board effect running; a drag or
// an effect keeps moving lastInputTime on. A drag start or bomb use hides the hand. A level's hint
// is let through one second after the level has begun.
//
// Bomb lessons. A blast is followed one game second later by a spawn turn without flight, unless the
// board has since loaded another level or taken a turn, so one bomb never gives two turns.
//
// Fields and methods as listed in Reflect (GuideCtrl.cpp). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Pool/ComponentPool.h"
#include "Script/Data/GuideStepType.h"
#include "Script/Data/PlayerData.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/Guide/GuideHand.h"

namespace Rulo {

class GuideCtrl : public QvTool::Singleton<GuideCtrl> {
    ENGINE_TYPE(GuideCtrl, "Rulo.GuideCtrl", QvTool::Singleton<GuideCtrl>)
public:
    class FxPool : public QvTool::ComponentPool<Engine::Transform> {};

    // SECTION editor fields
    Engine::Ref<RuloCtrl> ruloCtrl;
    std::vector<Engine::Ref<SObj_RuloLevel>> levels;
    Engine::Ref<GuideHand> handCtrl;
    /// Celebration effects; the template is never an item.
    FxPool poolFx;
    Engine::Ref<Engine::SceneObject> lastFxLeft;
    Engine::Ref<Engine::SceneObject> lastFxRight;
    Engine::Ref<Engine::SceneObject> goBombParent;
    Engine::Ref<Engine::SceneObject> goUnmaskParent;
    Engine::Ref<Engine::SceneObject> goUnmaskBomb;
    Engine::Ref<Engine::SceneObject> goUnmaskMap;
    Engine::Ref<Engine::Transform> bombTarget;
    float lastInputTime = -5.0f;
    float showGuideWithTime = 5.0f;
    Engine::Ref<QvTool::Fsm::QvFsm> fsmCtrl;
    float fxDisTime = 0.2f;

    // SECTION run-time state
    std::vector<Engine::Ref<Engine::Transform>> curGuideList;

    /// Runs when the tutorial graph's "OnGuideDone" ends; the app root sets it to show its main root.
    static inline std::function<void()> onGuideDone;

    static PlayerData& Data() { return PlayerData::instance(); }
    /// The saved step, clamped to Merge6..Done.
    static GuideStepType CurStep();
    static bool IsFinish() { return CurStep() == GuideStepType::Done; }
    /// The named integer "GuideLog" is not 0 (missing reads -1, so it logs).
    static bool IsLog();

    /// Set-up when the tutorial root first wakes; the board's game begins at this component's Start,
    /// once the board's graph has started and takes switches.
    void Init() override;
    void OnBeginMove();
    void OnUseBomb();
    void OnBombExplode();
    /// The tutorial board's graph calls it once a level has begun.
    void OnGuideLevelBegined();
    /// The tutorial's bomb button.
    void OnClickBomb();
    /// The board's end of a tutorial level.
    void OnGuideStepDone();
    void OnGuideFinish();
    void OnGuideFailed();
    void ShowFx();
    void ShowLastFx();
    void ShowLastDoneFx();
    void ShowBombParent();
    void SetUnmask(bool isBomb);
    void ShowHandMovePath(const std::vector<Engine::Ref<Engine::Transform>>& path);

    static void Reflect(Engine::Reflector<GuideCtrl>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    static float Now();
    void Log(const std::string& text) const;
    void HideHand();
    /// The view transform of the board's cell (row, colume); none when it has no view.
    Engine::Ref<Engine::Transform> CellView(int row, int colume) const;
    /// Effect `index` of poolFx, restarted at the local position `local`.
    void PlayFx(int index, const Engine::Vector3& local);
    void PlayFxAt(int index, const Engine::Transform* at);
    int LevelIndex() const { return ruloCtrl ? ruloCtrl->CurLevelIndex() : -1; }

    bool m_beginPending = false;
};

}  // namespace Rulo
