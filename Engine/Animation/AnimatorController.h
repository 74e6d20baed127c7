#pragma once
// AnimatorController: the layers and named states an Animator plays, as a loaded asset.
//
// Loaded from "<path>.controller.json" (format in Engine/Animation/README.md). Each layer has states
// by name, each with a clip (or none), a speed and a loop flag, and a default state entered when the
// animator starts. Shared by every animator that uses it and never changed at run time. Main thread only.

#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Asset.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    int nameHash = 0;      ///< Animator::StringToHash(name)
    int fullPathHash = 0;  ///< Animator::StringToHash("<layer name>.<name>")
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;  ///< the clip's own flag unless the state sets it
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  ///< index into states; -1 for a layer without states
};

class AnimatorController : public Asset {
    ENGINE_TYPE(AnimatorController, "Engine.AnimatorController", Asset)
public:
    std::vector<AnimatorControllerLayer> layers;

    /// Every clip its states use, each once, in the order of first use.
    std::vector<AnimationClip*> animationClips() const;
    /// The state of that name hash (short or full path) on `layer`; nullptr when there is none or the
    /// layer does not exist.
    const AnimatorState* FindState(int layer, int stateHash) const;
    /// The index of that state on `layer`; -1 when there is none.
    int FindStateIndex(int layer, int stateHash) const;
};

}  // namespace Engine
