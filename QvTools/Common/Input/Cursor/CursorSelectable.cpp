/*
 * Moves the gamepad cursor from target to target. Enabled targets sit in per-group lists; while
 * snapping is on, a stick push runs OnMove, which tests the current group's targets with Contains,
 * sorts those in reach and hands the nearest to MoveCursor. Enabling a group, switching to gamepad
 * mode or disabling the current target goes through DoRecentSelection instead, which picks by
 * distance from the cursor. Selection, group, glide and subscriptions are static, so all targets
 * share them; the tmp fields are scratch values that Contains writes on the tested target and Sort
 * reads.
 */
#include "QvTools/Common/Input/Cursor/CursorSelectable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Render/Camera.h"
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {

namespace {
constexpr float kMinPush = 0.3f;
constexpr float kGlideTime = 0.15f;

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}
}  // namespace

void CursorSelectable::OnEnable() { DictSelectable[group].emplace_back(this); }

// The list is found by group again, so group must still hold the value it had in OnEnable.
void CursorSelectable::OnDisable() {
    const auto found = DictSelectable.find(group);
    if (found != DictSelectable.end()) {
        auto& list = found->second;
        list.erase(std::remove(list.begin(), list.end(), Engine::Ref<CursorSelectable>(this)), list.end());
        // An emptied list is dropped, so GetList answers nullptr once a group's last target has
        // left.
        if (list.empty()) DictSelectable.erase(found);
    }
    // Runs after the removal, so this target cannot be picked again.
    if (CurSelectable.Get() == this) DoRecentSelection();
}

QvTool::CursorCtrl* CursorSelectable::CursorCtrl() {
    if (!mCtrl && QvTool::CursorCtrl::HasInstance()) mCtrl = QvTool::CursorCtrl::instance();
    return mCtrl.Get();
}

Engine::InputAction* CursorSelectable::actionRef() {
    QvTool::CursorCtrl* ctrl = CursorCtrl();
    return ctrl ? ctrl->MoveAction.action() : nullptr;
}

void CursorSelectable::SetCurIsEnable(bool value) {
    if (value == mEnable) return;
    mEnable = value;
    if (value) {
        mModeToken = InputDeviceManager::OnInputModeChange.Add(&CursorSelectable::OnModeChange);
        mSubscribedAction = actionRef();
        if (mSubscribedAction) mMoveToken = mSubscribedAction->performed.Add(&CursorSelectable::OnMove);
    } else {
        InputDeviceManager::OnInputModeChange.Remove(mModeToken);
        // The stored pointer is used only if the driver still resolves to the same action;
        // otherwise the action may be gone, so the pointer is compared but not followed.
        if (mSubscribedAction && actionRef() == mSubscribedAction) mSubscribedAction->performed.Remove(mMoveToken);
        mSubscribedAction = nullptr;
        mModeToken = mMoveToken = 0;
    }
    QvTool::CursorCtrl::disableIfGamepad = value;
}

// With snapping on for group 1, Enable(2) keeps the subscriptions, because SetCurIsEnable returns
// at once, and just selects within group 2.
void CursorSelectable::Enable(int newGroup) {
    if (mEnable && CurGroup == newGroup) return;
    CurGroup = newGroup;
    SetCurIsEnable(true);
    DoRecentSelection();
}

std::vector<Engine::Ref<CursorSelectable>>* CursorSelectable::GetList(int g) {
    const auto found = DictSelectable.find(g);
    return found == DictSelectable.end() ? nullptr : &found->second;
}

bool CursorSelectable::IsGamePad() { return InputDeviceManager::IsGamePad(); }

void CursorSelectable::DoRecentSelection() {
    auto* list = GetCurList();
    QvTool::CursorCtrl* ctrl = CursorCtrl();
    if (!IsGamePad() || !list || !ctrl) return;
    const Engine::Vector2 cursor = ctrl->GetCursorPos();
    Engine::Vector3 point{cursor.x, cursor.y, 0.0f};
    // Targets are placed in world space unless IsScreenMode, so the cursor is converted to the
    // same space before distances are compared.
    if (!IsScreenMode) {
        if (Engine::Camera* cam = Engine::Camera::main()) point = cam->ScreenToWorldPoint(point);
    }
    if (CursorSelectable* nearest = QvExtension::GetRecent(*list, point)) MoveCursor(nearest, kGlideTime);
}

Engine::Vector2 CursorSelectable::ScreenPosition(const CursorSelectable* target) {
    Engine::Vector3 p = target->transform()->position();
    if (!IsScreenMode) {
        if (Engine::Camera* cam = Engine::Camera::main()) p = cam->WorldToScreenPoint(p);
    }
    return {p.x, p.y};
}

void CursorSelectable::MoveCursor(CursorSelectable* select, float time) {
    // Stored before the driver check, so the selection changes even when no cursor can be moved; a
    // null select clears it.
    CurSelectable = select;
    QvTool::CursorCtrl* ctrl = CursorCtrl();
    if (!select || !ctrl) return;
    const Engine::Vector2 destination = ScreenPosition(select);
    if (time <= 0.0f) {
        ctrl->SetCursorPos(destination);
        return;
    }
    // Set before the counter starts, because the callback clears it on the last tick and a later
    // assignment could undo that.
    moved = true;
    const Engine::Vector2 start = ctrl->GetCursorPos();
    // Start and destination are captured as screen positions, so a target or camera that moves
    // during the glide is not followed.
    mGlide = _StaticQvTimeCount::DoQvTimeCount(
        select, time,
        [start, destination](float elapsed, float total) {
            // With 0.05 s of 0.15 s elapsed t is one third, so a glide from x 100 to x 400 stands
            // at 200. A total of zero goes straight to the end.
            const float t = total > 0.0f ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f;
            if (QvTool::CursorCtrl* alive = CursorCtrl()) alive->SetCursorPos(start + (destination - start) * t);
            if (elapsed == total) moved = false;
        },
        false, true);
}

// From (0, 0) to a target at (3, 4) the distance is 5 and the direction (0.6, 0.8); a push of (1,
// 0) gives a cosine of 0.6, about 53 degrees, which a maxAngel of 30 rejects. The distance
// includes z, the direction does not.
bool CursorSelectable::Contains(CursorSelectable* c, Engine::Vector2 push) const {
    const Engine::Vector3 from = transform()->position();
    const Engine::Vector3 to = c->transform()->position();
    c->tmpDis = Engine::Vector3::Distance(to, from);
    if (c->tmpDis > maxDistance) return false;
    const Engine::Vector2 dir{to.x - from.x, to.y - from.y};
    const float length = dir.magnitude();
    // A target at almost the same x and y has no usable direction; the zero vector avoids the
    // division and leads to an angle of 0 below, so it counts as straight ahead for any push.
    c->tmpDir = length > 1e-5f ? Engine::Vector2(dir / length) : Engine::Vector2::zero();
    const float lengths = push.magnitude() * c->tmpDir.magnitude();
    if (lengths < 1e-15f) {
        c->tmpAngel = 0.0f;
    } else {
        // Rounding can lift the quotient slightly above 1, where acos gives NaN and the comparison
        // below would reject a target dead ahead.
        const float cosine = std::clamp(glm::dot(glm::vec2(push), glm::vec2(c->tmpDir)) / lengths, -1.0f, 1.0f);
        c->tmpAngel = std::acos(cosine) * 57.29578f;
    }
    return c->tmpAngel < maxAngel;
}

void CursorSelectable::OnMove(const Engine::InputActionCallbackContext& context) {
    if (!IsGamePad()) return;
    // A glide whose counter ended without its last tick (its target was destroyed) is over.
    if (moved && !mGlide) moved = false;
    if (moved) return;
    const Engine::Vector2 push = context.ReadValue<Engine::Vector2>();
    if (push.magnitude() < kMinPush) return;
    CursorSelectable* current = CurSelectable.Get();
    if (!current) {
        Engine::Debug::Log("Move But current selectable is null!");
        return;
    }
    auto* list = GetCurList();
    if (!list) return;
    std::vector<CursorSelectable*> candidates;
    for (const Engine::Ref<CursorSelectable>& entry : *list) {
        CursorSelectable* c = entry.Get();
        // The current target must be left out: at distance 0 and angle 0 it would pass its own
        // test and sort first.
        if (c && c != current && current->Contains(c, push)) candidates.push_back(c);
    }
    if (candidates.empty()) return;
    // Contains has just filled tmpDis for each candidate. At equal distances the one earlier in
    // the group's list wins.
    std::stable_sort(candidates.begin(), candidates.end(), &CursorSelectable::Sort);
    MoveCursor(candidates.front(), kGlideTime);
}

void CursorSelectable::OnModeChange(InputMode mode) {
    if (mode == InputMode::GamePad) DoRecentSelection();
}

// Prints what the last Contains call left on cs; nothing is measured here.
std::string CursorSelectable::GetLog(const CursorSelectable* cs) const {
    if (!cs || cs == CurSelectable.Get()) return "";
    return "\n" + cs->sceneObject()->name + " -> angel <(" + OneDecimal(cs->tmpDir.x) + ", " + OneDecimal(cs->tmpDir.y) +
           ")>(" + OneDecimal(std::abs(cs->tmpAngel)) + ") dis <" + OneDecimal(cs->tmpDis) + ">";
}

void CursorSelectable::Reset() {
    // Also clears the tokens and switches the driver's disableIfGamepad off, which the lines below
    // do not do.
    SetCurIsEnable(false);
    DictSelectable.clear();
    CurGroup = 0;
    CurSelectable = nullptr;
    moved = false;
    IsScreenMode = false;
    mCtrl = nullptr;
    mGlide = {};
}

void CursorSelectable::Reflect(Engine::Reflector<CursorSelectable>& r) {
    r.Field("group", &CursorSelectable::group).Field("maxDistance", &CursorSelectable::maxDistance).Field("maxAngel", &CursorSelectable::maxAngel);
}

}  // namespace QvTool
