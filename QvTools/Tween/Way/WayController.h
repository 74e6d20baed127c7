#pragma once
// WayController: the timing of one way path: the time a traversal takes, and the per-segment ease
// applied after arc-length normalising. Each frame it drives the WayAnimators logged into it, over
// a snapshot of the list, so a handler that logs an animator in or out changes only later frames;
// a destroyed animator is dropped. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class WayAnimator;
class WayBezier;

class WayController : public Engine::Behaviour {
    ENGINE_TYPE(WayController, "QvTool.WayController", Engine::Behaviour)
public:
    /// Editor preview settings; the run time does not read them.
    bool normalised = true;
    float editorTime = 0.0f;
    bool showPreview = true;
    bool showScenePreview = true;
    /// Seconds for one traversal.
    float pathTime = 10.0f;
    std::vector<Engine::Ref<WayAnimator>> anims;

    /// The path: `_bezier`, else the object's own WayBezier (then kept).
    WayBezier* bezier();
    float pathSpeed();
    /// Stores pathTime = arc length / max(value, 0.000001).
    void SetPathSpeed(float value);

    /// Initialises and appends an animator not yet logged in.
    void Login(WayAnimator* anim);
    void Logout(WayAnimator* anim);
    /// The placement fraction of the raw fraction p: the arc-length fraction, then within its
    /// segment the ease of the segment's starting point (a point without a curve counts as linear).
    float RecalculatePercentage(float percentage);

    /// Fields "_bezier", "normalised", "editorTime", "pathTime", "showPreview", "showScenePreview".
    static void Reflect(Engine::Reflector<WayController>& r);

protected:
    void Update() override;

private:
    bool IsLoggedIn(const WayAnimator* anim) const;

    Engine::Ref<WayBezier> _bezier;
};

}  // namespace QvTool
