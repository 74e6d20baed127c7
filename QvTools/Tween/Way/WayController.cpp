/*
 * Keeps the timing of one way path and drives the animators logged into it. Login hands each
 * animator the path's last point index before listing it, and Update then passes the listed ones
 * pathTime every frame. Only pathTime is stored; speed is worked out from it and the path's
 * current arc length. RecalculatePercentage maps a raw fraction to a placement fraction without
 * changing any timing state.
 */
#include "QvTools/Tween/Way/WayController.h"

#include <algorithm>
#include <cmath>

#include "QvTools/Tween/Way/WayAnimator.h"
#include "QvTools/Tween/Way/WayBezier.h"

namespace QvTool {

WayBezier* WayController::bezier() {
    if (!_bezier) _bezier = GetComponent<WayBezier>();
    return _bezier.Get();
}

// The length is read from the path's table on each call, so reshaping the path changes the speed
// while pathTime stays. A length of 50 with pathTime 10 gives 5.
float WayController::pathSpeed() {
    WayBezier* path = bezier();
    return path ? path->storedTotalArcLength() / pathTime : 0.0f;
}

// The floor keeps a zero or negative speed from dividing by zero: length 50 at speed 0 gives
// 50,000,000 seconds. Without a path pathTime becomes 0.
void WayController::SetPathSpeed(float value) {
    WayBezier* path = bezier();
    pathTime = (path ? path->storedTotalArcLength() : 0.0f) / std::max(value, 0.000001f);
}

bool WayController::IsLoggedIn(const WayAnimator* anim) const {
    return std::any_of(anims.begin(), anims.end(), [anim](const Engine::Ref<WayAnimator>& a) { return a.Get() == anim; });
}

void WayController::Login(WayAnimator* anim) {
    if (!anim || IsLoggedIn(anim)) return;
    WayBezier* path = bezier();
    anim->Init(path ? path->numberOfControlPoints() - 1 : -1);
    anims.emplace_back(anim);
}

void WayController::Logout(WayAnimator* anim) {
    std::erase_if(anims, [anim](const Engine::Ref<WayAnimator>& a) { return a.Get() == anim; });
}

float WayController::RecalculatePercentage(float percentage) {
    WayBezier* path = bezier();
    if (!path || path->numberOfControlPoints() == 0) return percentage;
    const float a = path->GetNormalisedT(percentage);
    const int segments = path->numberOfCurves();
    if (segments <= 0) return a;
    const float s = static_cast<float>(segments);
    const float w = 1.0f / s;
    // At a = 1 the last segment's end, not a segment past it.
    const int e = std::min(static_cast<int>(std::floor(a / w)), segments - 1);
    // With 4 segments and a = 0.6, w is 0.25, e is 2 and local is (0.6 - 0.5) * 4 = 0.4; a linear
    // ease then returns 0.5 + 0.4 / 4 = 0.6 again. The clamp absorbs rounding at segment borders.
    const float local = std::clamp((a - static_cast<float>(e) * w) * s, 0.0f, 1.0f);
    const WayPoint* point = path->GetPoint(e);
    const float eased = point && point->curve().length() > 0 ? point->curve().Evaluate(local) : local;
    return static_cast<float>(e) * w + eased / s;
}

void WayController::Update() {
    std::erase_if(anims, [](const Engine::Ref<WayAnimator>& a) { return !a; });
    const std::vector<Engine::Ref<WayAnimator>> snapshot = anims;
    // UpdateEvent may change anims, hence the copy. The second test uses the live list, so an
    // animator logged out or destroyed earlier in this loop is skipped at once.
    for (const Engine::Ref<WayAnimator>& anim : snapshot)
        if (anim && IsLoggedIn(anim.Get())) anim->UpdateEvent(pathTime);
}

void WayController::Reflect(Engine::Reflector<WayController>& r) {
    using S = WayController;
    r.Field("_bezier", &S::_bezier).Field("normalised", &S::normalised).Field("editorTime", &S::editorTime);
    r.Field("pathTime", &S::pathTime).Field("showPreview", &S::showPreview).Field("showScenePreview", &S::showScenePreview);
}

}  // namespace QvTool
