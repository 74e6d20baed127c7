/*
 * Start and OnEnable are two independent triggers for the default state, each with its own flag.
 * Play requests, default or named, end in PlayAt, which drops them without an animator or while
 * the object's own active flag is off.
 */
#include "QvTools/Common/Animation/QvAnim.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

namespace QvTool {

void QvAnim::Reset() {
    // An animator already set leaves both fields untouched, so a chosen default name survives.
    if (anim) return;
    anim = sceneObject()->GetComponent<Engine::Animator>();
    // This stores a clip's name, while Play looks up a state, so the default works when the state
    // is named like its clip.
    if (const Engine::AnimationClip* clip = QvExtension::GetCurrentClip(anim.Get(), 0)) defaultAnimName = clip->name;
}

void QvAnim::Start() {
    if (playOnStart && anim) {
        anim->StopPlayback();
        if (randomNormalizedOnStart) {
            PlayRandomNormalizedTime(defaultAnimName);
        } else {
            PlayDefault();
        }
    }
    // Stands outside the play branch, so the speed is applied even when nothing is played on
    // start.
    if (setSpeedOnStart) SetSpeed();
}

void QvAnim::OnEnable() {
    if (playOnEnable) PlayDefault();
}

void QvAnim::PlayDefault() {
    if (sceneObject()->activeSelf() && !defaultAnimName.empty()) Play(defaultAnimName);
}

void QvAnim::Play(const std::string& name) { PlayAt(name, 0.0f); }

void QvAnim::PlayRandomNormalizedTime(const std::string& name) { PlayAt(name, Engine::Random::Range(0.0f, 1.0f)); }

void QvAnim::PlayAt(const std::string& name, float normalizedTime) {
    // The time is a fraction of the state's length: 0.25 in a 4-second state starts 1 second in.
    if (anim && sceneObject()->activeSelf()) anim->Play(name, -1, normalizedTime);
}

void QvAnim::SetSpeed() {
    if (anim) anim->speed = animSpeed;
}

void QvAnim::Reflect(Engine::Reflector<QvAnim>& r) {
    r.Field("anim", &QvAnim::anim)
        .Field("defaultAnimName", &QvAnim::defaultAnimName)
        .Field("playOnStart", &QvAnim::playOnStart)
        .Field("randomNormalizedOnStart", &QvAnim::randomNormalizedOnStart)
        .Field("playOnEnable", &QvAnim::playOnEnable)
        .Field("setSpeedOnStart", &QvAnim::setSpeedOnStart)
        .Field("animSpeed", &QvAnim::animSpeed)
        .Field("onAnimEvent", &QvAnim::onAnimEvent)
        .Field("onAnimEventExtra", &QvAnim::onAnimEventExtra)
        .Method("PlayDefault", &QvAnim::PlayDefault)
        .Method("Play", &QvAnim::Play)
        .Method("PlayRandomNormalizedTime", &QvAnim::PlayRandomNormalizedTime)
        .Method("SetSpeed", &QvAnim::SetSpeed)
        .Method("SetPlayOnEnable", &QvAnim::SetPlayOnEnable)
        .Method("AnimEvent", &QvAnim::AnimEvent)
        .Method("AnimExtraEvent", &QvAnim::AnimExtraEvent);
}

}  // namespace QvTool
