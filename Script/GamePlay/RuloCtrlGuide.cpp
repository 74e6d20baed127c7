// The tutorial board's part of RuloCtrl: the level transitions and the tutorial's flip and reveal
// waves, called by the tutorial board's graph.

#include <algorithm>
#include <vector>

#include "QvTools/Tools/Extension/QvExtensionLaunch.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/Guide/GuideCtrl.h"

namespace Rulo {

namespace {

namespace Launch = QvTool::QvExtension;

/// The tutorial's full frame is ring 3 around this cell.
constexpr int kOutsideRow = 4;
constexpr int kOutsideColume = 4;
constexpr int kOutsideRing = 3;

}  // namespace

// The stored game number is the once-per-load latch: each level load raises gameNumber, so the
// next level can finish again without any reset here.
void RuloCtrl::OnGuideStepFinish() {
    // A graph that reaches the level end twice must not advance the tutorial twice.
    if (m_guideFinishedGame == gameNumber) {
        LogCtrl(1, "OnGuideStepFinish: 本关已经完成");
        return;
    }
    m_guideFinishedGame = gameNumber;
    // The tutorial advances before IsFinish is asked, so the answer already takes this level into
    // account. Without a graph SetState continues at once, so GuideNextLevel may have run before
    // this method returns.
    if (GuideCtrl* guide = GuideCtrl::instance()) guide->OnGuideStepDone();
    if (!GuideCtrl::IsFinish()) {
        LogCtrl(1, "新手引导加载下一关");
        SetState("OnGuideStepDone", [this] { GuideNextLevel(); });
        return;
    }
    SetState("OnGuideDone", [this] { LogCtrl(1, "OnGuideDone"); });
    LogCtrl(1, "新手引导全部完成");
}

void RuloCtrl::GuideNextLevel() {
    // The old ids are gathered before LoadLevel replaces curLevel. With old ids 1, 2, 3 and new
    // ids 2, 3, 4, only cell 4 gets the animation call below.
    std::vector<int> previous;
    if (curLevel)
        for (const RuloElement* cell : curLevel->realElements) previous.push_back(cell->id());
    DiableNextitemsAnims();
    const int next = CurLevelIndex() + 1;
    // Of three levels, index 2 gives next 3, which ends the method with the current board still
    // loaded.
    if (next < 0 || next >= static_cast<int>(levels.size()) || !levels[next]) return;
    LoadLevel(levels[next].Get());
    if (!curLevel) return;
    // Cells are told apart by id: the two levels are different assets.
    for (const RuloElement* cell : curLevel->realElements) {
        if (std::find(previous.begin(), previous.end(), cell->id()) != previous.end()) continue;
        if (RuloItem* view = ItemOf(cell)) view->PlayAnimIsNot("default", {"bear", "otherRelease"});
    }
    FlipAll(nullptr, false);
}

void RuloCtrl::GuideShowOutside(float timeDis) {
    if (!curLevel) return;
    const std::vector<RuloElement*> ring =
        curLevel->GetCircleElements(curLevel->GetElementSafe(kOutsideRow, kOutsideColume), kOutsideRing);
    // The delay follows the ring index, so a cell without a tile leaves a gap: at timeDis 0.1 with
    // cell 1 missing, cells 0 and 2 emerge at 0 and 0.2 seconds. The tile is held as a Ref and
    // tested again because it can be gone by then.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Engine::Ref<RuloTile> tile(TileOf(ring[i]));
        if (!tile) continue;
        Launch::LaunchAfterGameTime(this, timeDis * static_cast<float>(i), Guard([tile] {
            if (tile) tile->ForceShow();
        }));
    }
}

void RuloCtrl::GuideHideOutside() {
    if (!curLevel) return;
    // Hides the whole ring within this call. Reveals still waiting from GuideShowOutside are not
    // cancelled, so hide only after they have run.
    for (const RuloElement* cell :
         curLevel->GetCircleElements(curLevel->GetElementSafe(kOutsideRow, kOutsideColume), kOutsideRing))
        if (RuloTile* tile = TileOf(cell)) tile->SetShowOrHide(false);
}

void RuloCtrl::GuideFlipAll() {
    if (!curLevel) return;
    LogCtrl(1, "翻转地图");
    // Closes CanInput for the wave.
    isEffecting = true;
    RuloElement* center = curLevel->GetElementSafe(kOutsideRow, kOutsideColume);
    if (!center) return;
    GuideFlipTilesWithDone({center});
    // Rings widen until one comes back empty. At flipDelay 0.1 the centre turns at once, ring 1
    // after 0.2 seconds and ring 2 after 0.3. Guard drops rings of a level that has since been
    // replaced.
    for (int k = 1;; ++k) {
        std::vector<RuloElement*> ring = curLevel->GetCircleElements(center, k);
        if (ring.empty()) break;
        Launch::LaunchAfterGameTime(this, flipDelay * static_cast<float>(k + 1),
                                    Guard([this, ring = std::move(ring)] { GuideFlipTilesWithDone(ring); }));
    }
}

void RuloCtrl::GuideFlip(const std::vector<RuloElement*>& cells, bool showTiles) {
    TurnOver(cells,
             [showTiles](const std::vector<FlipView>& flipped) {
                 // Runs while the cells are edge-on, so the change of animation and the clearing
                 // of the next number are not seen.
                 for (const FlipView& f : flipped) {
                     if (f.view) f.view->PlayAnim("default");
                     if (!f.tile) continue;
                     f.tile->SetNextInfo(0);
                     if (showTiles) f.tile->PlayAnim("show");
                 }
             },
             nullptr);
}

void RuloCtrl::OnGuideStepFailed() {
    SetState("OnGuideFailed", [this] {
        RestartCurLevel(false);
        LogCtrl(1, "Restart Level");
    });
}

void RuloCtrl::ReflectGuide(Engine::Reflector<RuloCtrl>& r) {
    // The graph finds these methods by string, so a renamed method must keep its string. The flips
    // that take a cell list are not bound.
    r.Method("OnGuideStepFinish", &RuloCtrl::OnGuideStepFinish)
        .Method("GuideCheckFlow", &RuloCtrl::GuideCheckFlow)
        .Method("GuideShowOutside", &RuloCtrl::GuideShowOutside)
        .Method("GuideHideOutside", &RuloCtrl::GuideHideOutside)
        .Method("GuideFlipAll", &RuloCtrl::GuideFlipAll)
        .Method("OnGuideStepFailed", &RuloCtrl::OnGuideStepFailed);
}

}  // namespace Rulo
