#pragma once
// ParticleSystem: emits, moves and ages particles; ParticleSystemRenderer on the same object draws them.
//
// Playing systems on active objects advance in FramePhase::Animation by Time::deltaTime times
// main.simulationSpeed. A play first waits main.startDelay, then emits for main.duration (wrapping
// when main.loop); emission is emission.rateOverTime per second plus emission.bursts at their times
// in each cycle. A particle moves on its start velocity plus gravity (-9.81 * gravityModifier along
// the simulation space's y), computed from its age, so one long step and many short ones give the
// same particles. Shapes (at the object's origin, scaled by shape.scale): Circle (in the xy plane,
// emitting outwards), Cone (base circle of `radius` in the xy plane, emitting along +z opened by
// `angle` degrees) and Box (unit box, emitting along +z).
//
// Randomness comes from the system's own generator, seeded from randomSeed at each restart. With
// useAutoRandomSeed, every Play from stopped first draws a new randomSeed from Engine::Random (so a
// run seeded with --seed repeats); Simulate's restart keeps the seed. Emitting never draws from
// the global generator.
//
// States: stopped (no particles, not emitting), playing, paused (after Pause or Simulate). A system
// that stops emitting (Stop, or the end of a non-looping duration) keeps playing until its last
// particle dies. Start rotation is in radians; only the z rotation and the x/y sizes show in 2-D
// drawing. Main thread only.

#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Reflector.h"

namespace Engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Circle, Cone, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

/// `count` particles at `time` seconds into each cycle, repeated `cycleCount` times every
/// `repeatInterval` seconds (a cycleCount below 1 emits once).
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    static void Reflect(Reflector<ParticleBurst>& r);
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    /// With startSize3D the per-axis sizes apply, else startSize on every axis.
    float startSize = 1.0f;
    bool startSize3D = false;
    float startSizeX = 1.0f;
    float startSizeY = 1.0f;
    float startSizeZ = 1.0f;
    /// Radians. With startRotation3D the per-axis rotations apply, else startRotation about z.
    float startRotation = 0.0f;
    bool startRotation3D = false;
    float startRotationX = 0.0f;
    float startRotationY = 0.0f;
    float startRotationZ = 0.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// Emission beyond this many live particles is dropped.
    int maxParticles = 1000;
    static void Reflect(Reflector<ParticleMainModule>& r);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    static void Reflect(Reflector<ParticleEmissionModule>& r);
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    /// Degrees the cone opens from its axis.
    float angle = 25.0f;
    Vector3 scale = Vector3::one();
    static void Reflect(Reflector<ParticleShapeModule>& r);
};

/// With `enabled` the colour is multiplied by startColor..endColor over the particle's life.
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Color startColor = Color::white();
    Color endColor = Color::white();
    static void Reflect(Reflector<ParticleColorOverLifetimeModule>& r);
};

/// With `enabled` the size is multiplied by startMultiplier..endMultiplier over the particle's life.
struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    float startMultiplier = 1.0f;
    float endMultiplier = 0.0f;
    static void Reflect(Reflector<ParticleSizeOverLifetimeModule>& r);
};

/// A live particle, in the simulation space (the object's local space or the world).
struct Particle {
    Vector3 startPosition;
    Vector3 velocity;
    float age = 0.0f;
    float startLifetime = 1.0f;
    Vector3 startSize3D = Vector3::one();
    Vector3 rotation3D;
    Color startColor = Color::white();

    float remainingLifetime() const { return startLifetime - age; }
};

class ParticleSystem : public Behaviour {
    ENGINE_TYPE(ParticleSystem, "Engine.ParticleSystem", Behaviour)
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    /// Starts (from stopped: restarting time, delay and the random sequence) or resumes (from
    /// paused). A system that has stopped emitting but still has particles starts a new cycle
    /// (delay included) and keeps them. Playing and emitting already: nothing changes.
    void Play(bool withChildren = true);
    /// Pauses: particles stay, nothing advances until Play.
    void Pause(bool withChildren = true);
    /// Stops emitting; StopEmittingAndClear also removes every particle (and so stops at once).
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every particle; the play state stays.
    void Clear(bool withChildren = true);
    /// Advances by `t` seconds (of simulation time, not scaled by simulationSpeed) and leaves the
    /// system paused. With `restart` it first starts over from time 0 with the same seed, so
    /// Simulate(t) repeats what playing for t seconds gives. A negative t does nothing.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    bool isEmitting() const { return m_state != State::Stopped && m_emitting; }
    /// Seconds into the current cycle (0 during the start delay).
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }

    /// A particle's position, size and colour now (in the simulation space).
    Vector3 ParticlePosition(const Particle& p) const;
    Vector3 ParticleSize(const Particle& p) const;
    Color ParticleColor(const Particle& p) const;

    /// Advances every playing system on an active object by its share of `deltaTime`.
    static void StepAll(float deltaTime);

    static void Reflect(Reflector<ParticleSystem>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Restart();
    void Advance(float dt);
    /// Emits what falls in the next `slice` seconds of the cycle; `ageAfter` more seconds pass after it.
    void EmitDuring(float slice, float ageAfter);
    void Emit(int count, float age);
    std::vector<ParticleSystem*> Family(bool withChildren);

    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_seeded = false;
    float m_delayLeft = 0.0f;
    float m_time = 0.0f;
    double m_rateAccumulator = 0.0;
    RandomState m_random;
    std::vector<Particle> m_particles;
};

}  // namespace Engine
