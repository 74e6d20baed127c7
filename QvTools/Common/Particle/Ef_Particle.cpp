/*
 * Runs a timed particle effect from the engine's callbacks: Awake collects the emitters, OnEnable
 * resets the count and plays, Update ends first the emission and then the object's activity, and
 * OnDisable stops the systems. The isEmit flag lets the stop act once per play. On the toolkit
 * clock, OnEnable and the manual advance share timeAtLastFrame, which marks where the next step
 * begins.
 */
#include "QvTools/Common/Particle/Ef_Particle.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"
#include "QvTools/Tools/Extension/QvExtensionParticle.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {

void Ef_Particle::Preload() {
    mEmitters.clear();
    for (Engine::ParticleSystem* ps : GetComponentsInChildren<Engine::ParticleSystem>(true))
        mEmitters.emplace_back(ps);
}

void Ef_Particle::Init() {
    // A list that is already filled, for example through the reflected field, is kept as it is.
    if (mEmitters.empty()) Preload();
}

void Ef_Particle::Play() {
    if (!isInit) Init();
    // Set before the object is switched on below, because a first activation runs Awake, which
    // would switch it off again.
    playOnAwake = true;
    for (const auto& emitter : mEmitters) {
        if (!emitter) continue;
        QvExtension::SetEmit(emitter.Get(), true);
        if (!ignoreTimeScale) emitter->Play();
    }
    isEmit = true;
    // If the object was off, this leads to OnEnable, which restarts the count. If it was already
    // on, the count simply continues.
    QvExtension::SetActiveSafe(sceneObject(), true);
}

void Ef_Particle::StopEmit() {
    if (!isEmit) return;
    isEmit = false;
    for (const auto& emitter : mEmitters) QvExtension::SetEmit(emitter.Get(), false);
}

void Ef_Particle::OnIgnoreTimeScaleUpdate() {
    if (!ignoreTimeScale) return;
    curFrame = QvTime::time - timeAtLastFrame;
    for (const auto& emitter : mEmitters) {
        if (!emitter) continue;
        emitter->Play(false);
        // mEmitters already lists every system below, so each advances once, without its children.
        emitter->Simulate(curFrame, false, false);
    }
    timeAtLastFrame = QvTime::time;
}

void Ef_Particle::Awake() {
    Init();
    if (!playOnAwake) sceneObject()->SetActive(false);
}

void Ef_Particle::OnEnable() {
    timeParam = 0.0f;
    Play();
    // Recomputed at each enabling, so changed settings apply from the next one. With 0.5 and 0.5,
    // emission stops at 0.5 seconds and the object goes off at 1.0.
    activeTime = activeDelay + emitTime;
    // The toolkit clock only runs once it exists.
    if (ignoreTimeScale) QvTime::Load();
    // Restarting the mark here keeps the time spent disabled out of the first manual step.
    timeAtLastFrame = QvTime::time;
}

void Ef_Particle::OnDisable() {
    for (const auto& emitter : mEmitters)
        if (emitter) emitter->Stop();
}

void Ef_Particle::Update() {
    if (!isLoop) {
        timeParam += ignoreTimeScale ? QvTime::deltaTime() : Engine::Time::deltaTime;
        if (timeParam >= emitTime) {
            // The later limit is tested first, so a long frame taking the count from 0.4 to 1.1
            // with the default times switches off directly, without StopEmit.
            if (timeParam >= activeTime) sceneObject()->SetActive(false);
            else StopEmit();
            return;
        }
    }
    OnIgnoreTimeScaleUpdate();
}

void Ef_Particle::Reflect(Engine::Reflector<Ef_Particle>& r) {
    r.Field("mEmitters", &Ef_Particle::mEmitters)
        .Field("playOnAwake", &Ef_Particle::playOnAwake)
        .Field("isLoop", &Ef_Particle::isLoop)
        .Field("emitTime", &Ef_Particle::emitTime)
        .Field("activeDelay", &Ef_Particle::activeDelay)
        .Field("ignoreTimeScale", &Ef_Particle::ignoreTimeScale);
    r.Method("Play", &Ef_Particle::Play).Method("StopEmit", &Ef_Particle::StopEmit);
}

}  // namespace QvTool
