#pragma once
// AnimationClip: keyed values of objects below an animator, and events at times, as a loaded asset.
//
// A clip is loaded from "<path>.anim.json" (format in Engine/Animation/README.md) and shared by every
// animator whose controller names it; nothing changes it at run time (an animator keeps its own
// run-time events, see Animator::AddClipEvent). Each curve binding names an object by its path
// relative to the animator's object ("" for that object itself, "Panel/Icon" below it) and one
// property; sprite bindings swap sprites at key times. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Asset.h"

namespace Engine {

/// What a curve drives. Rotation is local Euler angles in degrees; colour channels go to the
/// object's Graphic, else its SpriteRenderer; Active is on while the curve is above 0.5.
enum class ClipProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
    CanvasGroupAlpha,
    Active,
};

struct ClipCurveBinding {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

/// From its time on (until the next key) the object's Image, else SpriteRenderer, shows `sprite`.
struct SpriteKey {
    float time = 0.0f;
    Ref<Sprite> sprite;
};

struct ClipSpriteBinding {
    std::string path;
    std::vector<SpriteKey> keys;  ///< sorted by time
};

/// A call, when the clip's time passes `time`, of the bindable method `functionName` on every
/// component of the animator's object that has one. The method gets the parameter of its own kind:
/// float, int, string, object, or bool (intParameter != 0); a method without argument gets none.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
};

class AnimationClip : public Asset {
    ENGINE_TYPE(AnimationClip, "Engine.AnimationClip", Asset)
public:
    /// Seconds; the loader takes the last key time of all bindings and events when the file gives none.
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipCurveBinding> curves;
    std::vector<ClipSpriteBinding> sprites;
    std::vector<AnimationEvent> events;  ///< the authored events, sorted by time

    bool isLooping() const { return loop; }
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::ClipProperty, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY,
                  ScaleZ, ColorR, ColorG, ColorB, ColorA, CanvasGroupAlpha, Active)
