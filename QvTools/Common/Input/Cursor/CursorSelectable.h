#pragma once
// CursorSelectable: a snap target of the gamepad cursor. While snapping is on for a group, a push
// of the cursor driver's move stick (gamepad mode, at least 0.3 long) glides the cursor in 0.15 s
// to the nearest target of the group that lies within the current target's maxDistance and
// strictly within its maxAngel of the push; the stick no longer moves the cursor freely meanwhile.
// A push during a glide is ignored. The glide counter is bound to its target; should it end early
// (the target destroyed), the next push finds no running glide and is taken.
//
// Positions are world positions seen through the main camera, or screen positions with
// IsScreenMode. Targets join their group's list when enabled and leave it when disabled; leaving
// as the current target snaps to the nearest remaining one. Main thread only.

#include <map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/InputActionCallbackContext.h"
#include "QvTools/Common/Input/InputDevice/InputMode.h"
#include "QvTools/Tools/Time/QvTimeCountHandle.h"

namespace Engine {
class InputAction;
}

namespace QvTool {

class CursorCtrl;

class CursorSelectable : public Engine::Behaviour {
    ENGINE_TYPE(CursorSelectable, "QvTool.CursorSelectable", Engine::Behaviour)
public:
    int group = 0;
    float maxDistance = 10.0f;
    float maxAngel = 30.0f;

    float tmpDis = 0.0f;
    Engine::Vector2 tmpDir;
    float tmpAngel = 0.0f;

    static inline std::map<int, std::vector<Engine::Ref<CursorSelectable>>> DictSelectable;
    static inline int CurGroup = 0;
    static inline Engine::Ref<CursorSelectable> CurSelectable;
    static inline bool moved = false;
    static inline bool IsScreenMode = false;

    static bool CurIsEnable() { return mEnable; }
    /// A change subscribes (on) or unsubscribes (off) the mode notice and the move action's
    /// performed phase, and gives the driver's disableIfGamepad the new value.
    static void SetCurIsEnable(bool value);
    static QvTool::CursorCtrl* CursorCtrl();
    static Engine::InputAction* actionRef();

    /// Nothing when snapping is on for `group` already; else switches to it and snaps to the
    /// target nearest the cursor.
    static void Enable(int group);
    void EnableCurrent() { Enable(group); }
    static void DisableCurrent() { SetCurIsEnable(false); }
    void DisableCur() { DisableCurrent(); }

    static std::vector<Engine::Ref<CursorSelectable>>* GetList(int group);
    static std::vector<Engine::Ref<CursorSelectable>>* GetCurList() { return GetList(CurGroup); }
    /// Gamepad mode with a list and a driver: glides to the target nearest the cursor.
    static void DoRecentSelection();
    /// Makes `select` current and moves the cursor to it, gliding over `time` seconds when above 0.
    static void MoveCursor(CursorSelectable* select, float time);
    /// Ordering by tmpDis for a stable sort.
    static bool Sort(const CursorSelectable* l, const CursorSelectable* r) { return l->tmpDis < r->tmpDis; }
    /// The reach test of `c` from this target (sets c's tmp fields).
    bool Contains(CursorSelectable* c, Engine::Vector2 push) const;
    /// Debug text: empty for the current target, else "\n<name> -> angel <dir>(angle) dis <d>".
    std::string GetLog(const CursorSelectable* cs) const;
    static bool IsGamePad();

    /// Snapping off, no groups, no glide (tests).
    static void Reset();

    /// Fields "group", "maxDistance", "maxAngel".
    static void Reflect(Engine::Reflector<CursorSelectable>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnMove(const Engine::InputActionCallbackContext& context);
    static void OnModeChange(InputMode mode);
    /// The screen position the cursor goes to for a target.
    static Engine::Vector2 ScreenPosition(const CursorSelectable* target);

    static inline bool mEnable = false;
    static inline Engine::Ref<QvTool::CursorCtrl> mCtrl;
    static inline QvTimeCountHandle mGlide;
    static inline Engine::InputAction* mSubscribedAction = nullptr;
    static inline Engine::EventToken mMoveToken = 0;
    static inline Engine::EventToken mModeToken = 0;
};

}  // namespace QvTool
