#pragma once
// Ef_Particle: a one-shot effect. Each time its object is enabled it plays every particle system on
// the object and below, emits for `emitTime` seconds, stops emitting, and switches the object off at
// `emitTime` + `activeDelay` (`activeTime`). With `isLoop` it emits until disabled instead.
//
// With `ignoreTimeScale` the time is counted on the toolkit clock (QvTime) and the systems are
// advanced by hand while they emit (or always when looping), so the effect runs on while the engine's
// time scale is 0. Without `playOnAwake` the object switches itself off when created; Play switches
// it on (and sets playOnAwake, so later enablings play too). With no particle system it still keeps
// its timing. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Particles/ParticleSystem.h"

namespace QvTool {

class Ef_Particle : public Engine::Behaviour {
    ENGINE_TYPE(Ef_Particle, "QvTool.Ef_Particle", Engine::Behaviour)
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> mEmitters;
    float timeParam = 0.0f;
    bool playOnAwake = false;
    bool isLoop = false;
    float emitTime = 0.5f;
    float activeDelay = 0.5f;
    float activeTime = 0.0f;
    bool ignoreTimeScale = false;
    float timeAtLastFrame = 0.0f;
    float curFrame = 0.0f;
    bool isEmit = false;
    bool isInit = false;

    /// Fills mEmitters with every particle system on the object and below it (inactive ones too).
    void Preload();
    /// Preload when mEmitters is still empty.
    void Init();
    /// Switches emission on and plays every emitter (plays by hand with ignoreTimeScale) and makes
    /// sure the object is on.
    void Play();
    /// Switches emission off once; particles already emitted live on.
    void StopEmit();
    /// With ignoreTimeScale: advances every emitter by the toolkit time since the last call.
    void OnIgnoreTimeScaleUpdate();

    static void Reflect(Engine::Reflector<Ef_Particle>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace QvTool
