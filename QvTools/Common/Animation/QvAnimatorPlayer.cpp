/*
 * Guards Animator::Play with checks, so that a missing state gives a warning instead of reaching
 * the animator. PlayDefault takes the same path with the stored stateName.
 */
#include "QvTools/Common/Animation/QvAnimatorPlayer.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

namespace QvTool {

void QvAnimatorPlayer::Start() {
    // An assigned animator is kept. If the object has none either, the reference stays empty and
    // Play returns silently.
    if (!animator) animator = sceneObject()->GetComponent<Engine::Animator>();
}

void QvAnimatorPlayer::Play(const std::string& name) {
    // The null test must come first, because the next test goes through the animator.
    if (!animator || !animator->sceneObject()->activeInHierarchy() || name.empty()) return;
    if (QvExtension::HasState(animator.Get(), name, layer)) {
        animator->Play(name, layer, 0.0f);
    } else {
        Engine::Debug::LogWarning("Don't find state name to : " + name, animator.Get());
    }
}

void QvAnimatorPlayer::PlayDefault() { Play(stateName); }

void QvAnimatorPlayer::Reflect(Engine::Reflector<QvAnimatorPlayer>& r) {
    r.Field("animator", &QvAnimatorPlayer::animator)
        .Field("layer", &QvAnimatorPlayer::layer)
        .Field("stateName", &QvAnimatorPlayer::stateName)
        .Method("Play", &QvAnimatorPlayer::Play)
        .Method("PlayDefault", &QvAnimatorPlayer::PlayDefault);
}

}  // namespace QvTool
