/*
 * Looks up states in a controller's layers by hash and gathers the clips they use; FindState goes
 * through FindStateIndex, so both share one range check and one match rule.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

namespace Engine {

std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> clips;
    for (const AnimatorControllerLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (AnimationClip* clip = state.clip.Get(); clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
                clips.push_back(clip);
    return clips;
}

int AnimatorController::FindStateIndex(int layer, int stateHash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const std::vector<AnimatorState>& states = layers[layer].states;
    // The first match wins on either hash, so an earlier state's full path hash beats a later
    // state's short one.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == stateHash || states[i].fullPathHash == stateHash) return static_cast<int>(i);
    return -1;
}

const AnimatorState* AnimatorController::FindState(int layer, int stateHash) const {
    const int index = FindStateIndex(layer, stateHash);
    return index < 0 ? nullptr : &layers[layer].states[index];
}

}  // namespace Engine
