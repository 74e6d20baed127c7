#pragma once
// QvAnimatorPlayer: plays a named state of an animator on one layer.
//
// Play does nothing without a live animator, while the animator's object is inactive in the
// hierarchy, or for an empty name; a state the layer lacks logs the warning
// "Don't find state name to : <name>" with the animator as context. Main thread only.

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class QvAnimatorPlayer : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimatorPlayer, "QvTool.QvAnimatorPlayer", Engine::Behaviour)
public:
    Engine::Ref<Engine::Animator> animator;
    int layer = 0;
    std::string stateName;

    bool IsNullOrEmpty() const { return stateName.empty(); }

    /// Plays the state on `layer` from normalized time 0.
    void Play(const std::string& stateName);
    /// Play(stateName).
    void PlayDefault();

    /// Fields "animator", "layer", "stateName"; methods "Play", "PlayDefault".
    static void Reflect(Engine::Reflector<QvAnimatorPlayer>& r);

protected:
    /// Takes the object's own animator when none is set.
    void Start() override;
};

}  // namespace QvTool
