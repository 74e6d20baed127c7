/*
 * Draws one cell from its element and turns pointer events into calls on the board controller.
 * Lasting numbers go into the element and then through RefreshNumber, while drag numbers change
 * only the text, markNumber and the event, so the element still holds the value to restore. Hits
 * run the element's OnHit, pass a resulting state to the board and redraw number and overlay last.
 * Recorded animations pass through PlayAnim, and prePlayName is what the conditional forms test.
 */
#include "Script/GamePlay/RuloItem.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Events/PointerEventData.h"
#include "Engine/Scene/Transform.h"
#include "Script/GamePlay/RuloCtrl.h"
#include "Script/GamePlay/RuloStateItem.h"
#include "Script/GamePlay/RuloTile.h"

namespace Rulo {

namespace {

// One decimal per axis, so a scale of 0.96 reads 1.0; snprintf cuts the text at 63 characters
// instead of overrunning the buffer.
std::string ScaleText(const Engine::Transform* t) {
    if (!t) return "-";
    const Engine::Vector3 s = t->localScale();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", s.x, s.y, s.z);
    return buffer;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

RuloCtrl* RuloItem::Ctrl() { return RuloCtrl::instance(); }

bool RuloItem::CanInput() const {
    const RuloCtrl* ctrl = Ctrl();
    return ctrl && ctrl->CanInput() && CanMove();
}

void RuloItem::OnRefresh() {
    // A hole is only hidden: its text, overlay and recorded animation stay as they were.
    if (!HasCell()) {
        if (goParent) goParent->SetActive(false);
        return;
    }
    RefreshNumber();
    RefreshState();
    // Activation comes before the animation request, because an inactive animator plays nothing
    // while PlayAnim would still record the name and skip the next equal request.
    if (goParent) goParent->SetActive(true);
    PlayAnim(curElement->Number() > 0 ? "bear" : "default");
}

void RuloItem::RefreshNumber() {
    if (!curElement) return;
    const int number = curElement->Number();
    // Zero empties the text, but listeners still receive 0, which is what makes the tile show
    // itself as free.
    if (txtNumber) txtNumber->SetText(number == 0 ? std::string() : std::to_string(number));
    onRefreshNumber.Invoke(number);
}

void RuloItem::SetNumber(int number) {
    if (!curElement) return;
    curElement->Number(number);
    RefreshNumber();
}

// With a free cell and num 3, the text reads 3 and the tile rests, yet the element stays 0 until
// SetNumberToMark writes markNumber into it or SetToDefaultNumber drops it.
void RuloItem::SetToMoveNumber(int num) {
    if (txtNumber) txtNumber->SetText(std::to_string(num));
    markNumber = num;
    onRefreshNumber.Invoke(num);
}

void RuloItem::SetToDefaultNumber() {
    RefreshNumber();
    PlayAnim(curElement && curElement->Number() > 0 ? "bear" : "default", true);
}

void RuloItem::SetNumberToMark() {
    SetNumber(markNumber);
    PlayAnim("bear");
}

void RuloItem::RefreshState() {
    if (stateInfo && curElement) stateInfo->SetState(curElement->State(), curElement->StateParam());
}

void RuloItem::SetTile(RuloTile* tile) {
    // Returning early for the same tile keeps the listener from being added twice.
    if (m_tile.Get() == tile) return;
    if (RuloTile* old = m_tile.Get()) onRefreshNumber.RemoveListener(old, &RuloTile::SetShowOrHideNum);
    m_tile = tile;
    if (!tile) return;
    onRefreshNumber.AddListener(tile, &RuloTile::SetShowOrHideNum);
    // The event fires only on the next number, so the new tile is brought in line here; without an
    // element it gets "default".
    tile->SetShowOrHide(curElement && curElement->Number() == 0);
}

void RuloItem::PlayAnim(std::string_view name, bool isReplay) {
    // Tested before the equal-name check, so even a request that would have been skipped uses up
    // the pause. The swallowed name is not recorded.
    if (pauseOnce) {
        pauseOnce = false;
        return;
    }
    if (!isReplay && name == prePlayName) return;
    prePlayName = std::string(name);
    PlayNoRecord(name);
}

// Tests the last recorded name, then forces a replay, so a name equal to the record starts again.
void RuloItem::PlayAnimIs(std::string_view name, std::initializer_list<std::string_view> names) {
    if (IsOneOf(prePlayName, names)) PlayAnim(name, true);
}

void RuloItem::PlayAnimIsNot(std::string_view name, std::initializer_list<std::string_view> names) {
    if (!IsOneOf(prePlayName, names)) PlayAnim(name, true);
}

void RuloItem::PlayNoRecord(std::string_view name) {
    if (animator && animator->sceneObject()->activeInHierarchy()) animator->Play(name, 0, 0.0f);
}

// The record stays on the old name, so a later PlayAnim with that old name is skipped unless
// replay is asked for.
void RuloItem::PlayAnimIsNotNoRecord(std::string_view name, std::initializer_list<std::string_view> names) {
    if (!IsOneOf(prePlayName, names)) PlayNoRecord(name);
}

bool RuloItem::PrePlayIs(std::initializer_list<std::string_view> names) const { return IsOneOf(prePlayName, names); }

void RuloItem::PlayEliminateSound() const {
    RuloCtrl::PlaySound(curElement && curElement->Number() < 2 ? "eliminate01" : "eliminate02", 1.0f);
}

void RuloItem::OnMerge() {
    if (!curElement) return;
    RuloCtrl* ctrl = Ctrl();
    // State and sound are both read before DoTrigger, so they describe the piece as it was before
    // OnHit.
    if (ctrl && curElement->State() != RuloState::Ice) ctrl->ShowDieFx(this);
    PlayEliminateSound();
    DoTrigger();
}

void RuloItem::DoTrigger() {
    if (!curElement) return;
    const RuloState state = curElement->OnHit();
    if (state != RuloState::None) {
        if (RuloCtrl* ctrl = Ctrl()) ctrl->OnStateTrigger(this, state);
    } else {
        PlayAnim("die");
    }
    RefreshNumber();
    RefreshState();
}

// True tells the caller to stop, since ice has been redrawn here. A bomb is reported to the board
// but returns false, so the caller goes on to the effect and "die".
bool RuloItem::TriggerState(RuloState state) {
    if (state == RuloState::None) return false;
    if (RuloCtrl* ctrl = Ctrl()) ctrl->OnStateTrigger(this, state);
    if (state != RuloState::Ice) return false;
    RefreshNumber();
    RefreshState();
    return true;
}

void RuloItem::DoTriggerAndEffect() {
    if (!curElement) return;
    // Taken before OnHit so that the sound depends on the number the piece had when it was hit.
    const int number = curElement->Number();
    const RuloState state = curElement->OnHit();
    // A free cell without a state ends here with no sound or effect; a state on a cell with number
    // 0 still goes on.
    if (number <= 0 && state == RuloState::None) return;
    if (TriggerState(state)) return;
    RuloCtrl::PlaySound(number < 2 ? "eliminate01" : "eliminate02", 1.0f);
    if (RuloCtrl* ctrl = Ctrl()) ctrl->ShowDieFx(this);
    PlayAnim("die");
    RefreshNumber();
    RefreshState();
}

void RuloItem::SetState(RuloState state, int param) {
    if (!curElement) return;
    curElement->SetState(state, param);
    if (state == RuloState::Bomb) DoTriggerBomb();
    else RefreshState();
}

// Differs from DoTriggerAndEffect in that a free cell also gets the effect and "die", and no
// elimination sound plays.
void RuloItem::DoTriggerBomb() {
    if (!curElement) return;
    const RuloState state = curElement->OnHit();
    if (TriggerState(state)) return;
    if (RuloCtrl* ctrl = Ctrl()) ctrl->ShowDieFx(this);
    PlayAnim("die");
    RefreshNumber();
    RefreshState();
}

std::string RuloItem::GetScaleInfo() const {
    if (!HasCell()) return {};
    const Engine::Transform* self = transform();
    const Engine::Transform* first = self->childCount() > 0 ? self->GetChild(0) : nullptr;
    const Engine::Transform* second = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
    return curElement->ToLog() + ScaleText(self) + ScaleText(first) + ScaleText(second) + "\n";
}

std::string RuloItem::GetAnimInfo() const {
    if (!HasCell()) return {};
    return curElement->ToLog() + prePlayName + "\n";
}

namespace {

/// While a drag runs, only its own pointer reaches the board.
bool IsOtherPointer(const RuloCtrl* ctrl, const Engine::PointerEventData& e) {
    // With pointer 0 dragging, pointer 1 is turned away; with no path running, any pointer passes.
    return ctrl->IsMoveing() && e.pointerId != ctrl->dragPointerId;
}

}  // namespace

void RuloItem::OnPointerDown(Engine::PointerEventData& eventData) {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl || IsOtherPointer(ctrl, eventData) || !CanInput()) return;
    // The pointer is claimed before the path starts, and only when none is running, so later
    // events can be matched against it.
    if (!ctrl->IsMoveing()) ctrl->dragPointerId = eventData.pointerId;
    ctrl->OnBeginMove(this);
}

void RuloItem::OnPointerUp(Engine::PointerEventData& eventData) {
    RuloCtrl* ctrl = Ctrl();
    // A release that ended a drag is the drop's and the drag end's.
    if (!ctrl || eventData.dragging || IsOtherPointer(ctrl, eventData)) return;
    ctrl->OnEndMove(nullptr);
}

void RuloItem::OnPointerEnter(Engine::PointerEventData& eventData) {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl || IsOtherPointer(ctrl, eventData)) return;
    ctrl->OnEnterItem(this);
}

void RuloItem::OnPointerClick(Engine::PointerEventData&) {
    RuloCtrl* ctrl = Ctrl();
    // Asks for a cell but not for CanMove, so a piece that cannot be dragged still receives
    // clicks.
    if (!ctrl || !ctrl->CanInput() || !HasCell()) return;
    ctrl->OnClickItem(this);
}

void RuloItem::OnEndDrag(Engine::PointerEventData& eventData) {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl || IsOtherPointer(ctrl, eventData) || !CanInput()) return;
    ctrl->OnEndMove(nullptr);
}

void RuloItem::OnDrop(Engine::PointerEventData& eventData) {
    RuloCtrl* ctrl = Ctrl();
    if (!ctrl || IsOtherPointer(ctrl, eventData)) return;
    ctrl->OnEndMove(this);
}

void RuloItem::Reflect(Engine::Reflector<RuloItem>& r) {
    r.Field("goParent", &RuloItem::goParent)
        .Field("txtNumber", &RuloItem::txtNumber)
        .Field("stateInfo", &RuloItem::stateInfo)
        .Field("animator", &RuloItem::animator)
        .Field("onRefreshNumber", &RuloItem::onRefreshNumber);
}

}  // namespace Rulo
