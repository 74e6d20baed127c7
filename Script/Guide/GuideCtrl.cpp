/*
 * Runs the tutorial on its own board: Init prepares it, Start begins the game once, and OnEnable
 * hooks the board's move and bomb callbacks, which OnDisable clears. Each level start fills
 * curGuideList with the points to show, and Update passes that list to the hand once the player
 * has been idle long enough. Two fields steer this idle hint: curGuideList says where,
 * lastInputTime says when. A finished level goes through OnGuideStepDone, which writes the new
 * step before it asks for a save and picks the next graph state. Delayed work holds a Ref to this
 * object and tests it before use.
 */
#include "Script/Guide/GuideCtrl.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace Rulo {

namespace Launch = QvTool::QvExtension;

namespace {

using Cell = std::pair<int, int>;

/// The hand's path of tutorial levels 0, 1 and 2, as cells (row, colume).
const std::vector<std::vector<Cell>> kMergePaths{
    {{2, 3}, {1, 3}, {1, 2}, {2, 1}, {3, 2}, {3, 3}},
    {{2, 3}, {3, 3}, {3, 2}, {2, 2}},
    {{3, 3}, {2, 2}},
};

/// The cell the bomb goes on in tutorial levels 3 and 4.
Cell BombCell(int index) { return index == 3 ? Cell{4, 3} : Cell{4, 4}; }

// Replays an effect by switching its object off and on; SetActive(true) alone would change nothing
// on an object that is already active.
void Restart(Engine::SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}

}  // namespace

// SECTION step and log

GuideStepType GuideCtrl::CurStep() {
    const int step = std::clamp(Data().GuideStep(), static_cast<int>(GuideStepType::Merge6), static_cast<int>(GuideStepType::Done));
    return static_cast<GuideStepType>(step);
}

bool GuideCtrl::IsLog() {
    // The name is looked up first, so GetInt is asked only for a value that exists.
    return !QvTool::GlobalParams::HasInt("GuideLog") || QvTool::GlobalParams::GetInt("GuideLog") != 0;
}

void GuideCtrl::Log(const std::string& text) const {
    if (IsLog()) Engine::Debug::Log(text, this);
}

float GuideCtrl::Now() { return Engine::Time::time; }

// SECTION start and board events

void GuideCtrl::Init() {
    // Leaving here keeps m_beginPending false, so Start does nothing either when there is no
    // board.
    if (!ruloCtrl) {
        Engine::Debug::LogError("GuideCtrl: no tutorial board", this);
        return;
    }
    poolFx.SetUseSource(false);
    ruloCtrl->IsGameing = true;
    m_beginPending = true;
}

void GuideCtrl::Start() {
    if (!m_beginPending || !ruloCtrl) return;
    // Cleared before BeginGame, so one Init leads to one game at most.
    m_beginPending = false;
    Engine::Ref<GuideCtrl> self(this);
    // The step's number is passed as the level to start from, so the order of `levels` must follow
    // the order of GuideStepType.
    ruloCtrl->BeginGame(
        levels, [self] { if (self) self->OnGuideFinish(); }, [self] { if (self) self->OnGuideFailed(); },
        static_cast<int>(CurStep()), nullptr);
    ruloCtrl->IsGameing = true;
}

void GuideCtrl::OnEnable() {
    if (!ruloCtrl) return;
    Engine::Ref<GuideCtrl> self(this);
    // Each callback is a single slot: assigning replaces the handler that was there, and OnDisable
    // empties it again.
    ruloCtrl->onBeginMove = [self] { if (self) self->OnBeginMove(); };
    ruloCtrl->onUseBomb = [self] { if (self) self->OnUseBomb(); };
    ruloCtrl->onBombExplode = [self] { if (self) self->OnBombExplode(); };
}

void GuideCtrl::OnDisable() {
    if (!ruloCtrl) return;
    ruloCtrl->onBeginMove = nullptr;
    ruloCtrl->onUseBomb = nullptr;
    ruloCtrl->onBombExplode = nullptr;
}

// With the default wait of 5 seconds, a drag begun at game time 12 holds the hint back until after
// 17, and longer if the board is still busy then.
void GuideCtrl::OnBeginMove() {
    lastInputTime = Now();
    HideHand();
}

void GuideCtrl::OnUseBomb() {
    lastInputTime = Now();
    HideHand();
}

void GuideCtrl::OnBombExplode() {
    if (!ruloCtrl) return;
    // Both values are taken at the blast, because comparing them a second later tells whether the
    // board has moved on. If the blast came at step 7 and curStep() then reads 8, no turn is
    // added.
    const int game = ruloCtrl->gameNumber;
    const int step = RuloCtrl::curStep();
    Launch::LaunchAfterGameTime(this, 1.0f, [self = Engine::Ref<GuideCtrl>(this), game, step] {
        if (!self || !self->ruloCtrl) return;
        RuloCtrl* board = self->ruloCtrl.Get();
        // A chain blast, or a turn the blast already led to, must not add a second turn.
        if (!board->IsCurrentGame(game) || RuloCtrl::curStep() != step || board->isEffecting) return;
        board->CheckFlow(false);
    });
}

// SECTION levels

Engine::Ref<Engine::Transform> GuideCtrl::CellView(int row, int colume) const {
    if (!ruloCtrl) return {};
    RuloItem* view = ruloCtrl->GetItem(row, colume);
    return view ? Engine::Ref<Engine::Transform>(view->transform()) : Engine::Ref<Engine::Transform>();
}

void GuideCtrl::OnGuideLevelBegined() {
    HideHand();
    const int index = LevelIndex();
    Log("开始引导 第" + std::to_string(index + 1) + "关");
    // Emptied first, so a level outside 0 to 4, or -1 without a board, ends up with no points and
    // Update shows no hand.
    curGuideList.clear();
    // The hint waits out the level's first second, also on the first level of a run.
    lastInputTime = Now();
    if (index >= 0 && index < static_cast<int>(kMergePaths.size())) {
        // A cell without a view is left out and the hand goes straight to the next one: level 1
        // without a view at (3, 2) runs (2, 3), (3, 3), (2, 2).
        for (const auto& [row, colume] : kMergePaths[index])
            if (Engine::Ref<Engine::Transform> view = CellView(row, colume)) curGuideList.push_back(view);
    } else if (index == 3 || index == 4) {
        ShowBombParent();
        // The bomb button is the only point, so the hand taps it; OnClickBomb later replaces it
        // with the target cell.
        if (bombTarget) curGuideList.push_back(bombTarget);
    }
    const int game = ruloCtrl ? ruloCtrl->gameNumber : 0;
    Launch::LaunchAfterGameTime(this, 1.0f, [self = Engine::Ref<GuideCtrl>(this), game] {
        // Back-dating the last input ends the wait: at game time 20 the idle time reads 20 - (-5)
        // = 25, above the default 5, so Update may show the hand on its next free frame. The game
        // number keeps a delay left from an earlier level from doing this too soon.
        if (self && self->ruloCtrl && self->ruloCtrl->IsCurrentGame(game)) self->lastInputTime = -5.0f;
    });
}

void GuideCtrl::OnClickBomb() {
    if (!ruloCtrl) return;
    ruloCtrl->SetUseBomb(true);
    // The hand must be hidden before the new path is shown, since GuideHand::Show ignores calls
    // while it is showing and the hand would stay on the button.
    HideHand();
    curGuideList.clear();
    const int index = LevelIndex();
    if (index == 3 || index == 4) {
        const auto [row, colume] = BombCell(index);
        if (Engine::Ref<Engine::Transform> view = CellView(row, colume)) curGuideList.push_back(view);
        SetUnmask(false);
    }
    // Shown at once, without the idle wait. Outside the two bomb lessons the list is empty and
    // Show does nothing.
    ShowHandMovePath(curGuideList);
}

void GuideCtrl::OnGuideStepDone() {
    HideHand();
    curGuideList.clear();
    // A time in the future: the idle time starts at -10, so with the default wait no hint is due
    // for 15 seconds unless lastInputTime is set again, as the next level's start does.
    lastInputTime = Now() + 10.0f;
    const int next = std::min(static_cast<int>(CurStep()) + 1, static_cast<int>(GuideStepType::Done));
    Data().GuideStep(next);
    // IsFinish reads the saved step, so it has to be asked after the step is written.
    const bool done = IsFinish();
    if (done) {
        const std::string text = Data().GetDefaultValue(ED_PlayerData::BombCount);
        // The fallback when the default is no number: from_chars leaves the value alone on
        // failure, so "3" gives 3 while an empty text keeps 1. The result replaces the count the
        // lessons left behind.
        int bombs = 1;
        std::from_chars(text.data(), text.data() + text.size(), bombs);
        Data().BombCount(bombs);
    }
    // Invoked after the step and the bomb count are both written, so whoever saves on this call
    // sees the new values.
    RuloCtrl::onNeedSave.Invoke();
    if (done) {
        QvTool::Fsm::DynamicCallbackExtension::SetState(fsmCtrl.Get(), "OnGuideDone", [] {
            // Calling an empty std::function throws, hence the test.
            if (onGuideDone) onGuideDone();
        });
    } else {
        QvTool::Fsm::DynamicCallbackExtension::SetState(fsmCtrl.Get(), "OnStepDone", [self = Engine::Ref<GuideCtrl>(this)] {
            if (self) self->Log("阶段显示完成");
        });
    }
}

void GuideCtrl::OnGuideFinish() {
    Log("新手引导完成");
    RuloCtrl::onNeedSave.Invoke();
}

void GuideCtrl::OnGuideFailed() {
    Log("新手引导失败");
    if (ruloCtrl) ruloCtrl->OnGuideStepFailed();
}

// SECTION effects and masks

void GuideCtrl::PlayFx(int index, const Engine::Vector3& local) {
    Engine::Transform* fx = poolFx.GetItem(index, false);
    if (!fx) return;
    // Placed before the restart, so the effect does not begin at the spot of its previous use.
    fx->SetLocalPosition(local);
    Restart(fx->sceneObject());
}

void GuideCtrl::PlayFxAt(int index, const Engine::Transform* at) {
    Engine::Transform* fx = poolFx.GetItem(index, false);
    if (!fx || !at) return;
    fx->SetPosition(at->position());
    Restart(fx->sceneObject());
}

void GuideCtrl::ShowFx() {
    const int index = LevelIndex();
    if (index >= 0 && index <= 2) PlayFxAt(0, CellView(2, 2).Get());
    else if (index == 3) PlayFxAt(0, CellView(3, 3).Get());
    else if (index == 4) ShowLastFx();
    else Log("不显示的Index " + std::to_string(index));
}

void GuideCtrl::ShowLastFx() {
    static const std::string sounds[2] = {"confetti01", "confetti02"};
    // Used as an index into the two names, while 1 - first picks the other one: with 1, confetti02
    // plays now and confetti01 after fxDisTime.
    const int first = Engine::Random::Range(0, 2);
    Restart(lastFxLeft.Get());
    QvTool::SoundManager::PlaySound(sounds[first]);
    Launch::LaunchAfterGameTime(this, fxDisTime, [self = Engine::Ref<GuideCtrl>(this), first] {
        if (!self) return;
        Restart(self->lastFxRight.Get());
        QvTool::SoundManager::PlaySound(sounds[1 - first]);
    });
}

// Three effects climb the screen at heights -400, 0 and 400, by default at 0, 0.2 and 0.4 seconds.
// Each has its own pool index, so a later one does not restart an earlier one.
void GuideCtrl::ShowLastDoneFx() {
    PlayFx(0, Engine::Vector3(0.0f, -400.0f, 0.0f));
    Engine::Ref<GuideCtrl> self(this);
    Launch::LaunchAfterGameTime(this, fxDisTime, [self] {
        if (self) self->PlayFx(1, Engine::Vector3(0.0f, 0.0f, 0.0f));
    });
    Launch::LaunchAfterGameTime(this, fxDisTime * 2.0f, [self] {
        if (self) self->PlayFx(2, Engine::Vector3(0.0f, 400.0f, 0.0f));
    });
    QvTool::SoundManager::PlaySound(IsFinish() ? "guideFinish" : "guideDone");
}

void GuideCtrl::ShowBombParent() {
    if (goBombParent) goBombParent->SetActive(true);
    SetUnmask(true);
}

void GuideCtrl::SetUnmask(bool isBomb) {
    if (goUnmaskBomb) goUnmaskBomb->SetActive(isBomb);
    if (goUnmaskMap) goUnmaskMap->SetActive(!isBomb);
    // The parent comes last, when the choice between bomb and board is already made.
    if (goUnmaskParent) goUnmaskParent->SetActive(true);
}

// SECTION hand

void GuideCtrl::ShowHandMovePath(const std::vector<Engine::Ref<Engine::Transform>>& path) {
    if (handCtrl) handCtrl->Show(path);
}

void GuideCtrl::HideHand() {
    if (handCtrl) handCtrl->Hide();
}

void GuideCtrl::Update() {
    if (!ruloCtrl || !handCtrl) return;
    const float now = Now();
    const bool busy = ruloCtrl->IsMoveing() || ruloCtrl->isEffecting;
    if (!handCtrl->isShowing && !curGuideList.empty() && now - lastInputTime > showGuideWithTime && !busy) {
        ShowHandMovePath(curGuideList);
        return;
    }
    // The wait counts from the last busy frame: an effect that ends at 30 allows a hint after 35
    // by default.
    if (busy) lastInputTime = now;
}

// Only the members listed here are reflected; curGuideList and m_beginPending are run-time state
// and stay out.
void GuideCtrl::Reflect(Engine::Reflector<GuideCtrl>& r) {
    r.Field("ruloCtrl", &GuideCtrl::ruloCtrl)
        .Field("levels", &GuideCtrl::levels)
        .Field("handCtrl", &GuideCtrl::handCtrl)
        .Field("poolFx", &GuideCtrl::poolFx)
        .Field("lastFxLeft", &GuideCtrl::lastFxLeft)
        .Field("lastFxRight", &GuideCtrl::lastFxRight)
        .Field("goBombParent", &GuideCtrl::goBombParent)
        .Field("goUnmaskParent", &GuideCtrl::goUnmaskParent)
        .Field("goUnmaskBomb", &GuideCtrl::goUnmaskBomb)
        .Field("goUnmaskMap", &GuideCtrl::goUnmaskMap)
        .Field("bombTarget", &GuideCtrl::bombTarget)
        .Field("lastInputTime", &GuideCtrl::lastInputTime)
        .Field("showGuideWithTime", &GuideCtrl::showGuideWithTime)
        .Field("fsmCtrl", &GuideCtrl::fsmCtrl)
        .Field("fxDisTime", &GuideCtrl::fxDisTime)
        .Method("OnGuideLevelBegined", &GuideCtrl::OnGuideLevelBegined)
        .Method("ShowFx", &GuideCtrl::ShowFx)
        .Method("ShowLastFx", &GuideCtrl::ShowLastFx)
        .Method("ShowLastDoneFx", &GuideCtrl::ShowLastDoneFx)
        .Method("ShowBombParent", &GuideCtrl::ShowBombParent)
        .Method("SetUnmask", &GuideCtrl::SetUnmask)
        .Method("OnClickBomb", &GuideCtrl::OnClickBomb);
}

}  // namespace Rulo
