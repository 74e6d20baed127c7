/*
 * Simulates particles on the CPU as a function of their age. StepAll advances the registered
 * systems that are playing, and Simulate advances a system by hand and leaves it paused. Advance
 * ages and removes particles, then cuts the step into slices at the ends of the emission cycle;
 * EmitDuring turns each slice into timed events, and Emit creates the particles with the age they
 * have already reached. Position, size and colour are not stored per step but computed on request.
 * The random state belongs to each system, so equal seeds, settings and steps repeat the same
 * effect.
 */
#include "Engine/Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

constexpr float kGravity = 9.81f;

/// Systems that are enabled on active objects, in the order they were enabled.
std::vector<Ref<ParticleSystem>>& Registry() {
    static std::vector<Ref<ParticleSystem>> systems;
    return systems;
}

/// Lends a system's own generator to Engine::Random for one scope, leaving the global sequence
/// where it was.
class BorrowedRandom {
public:
    // The global state is saved in the initializer list, before the body replaces it. The
    // destructor stores the advanced state back in the system, so its next emission continues the
    // sequence instead of repeating it.
    explicit BorrowedRandom(RandomState& own) : m_own(own), m_saved(Random::state) { Random::state = own; }
    ~BorrowedRandom() {
        m_own = Random::state;
        Random::state = m_saved;
    }
    BorrowedRandom(const BorrowedRandom&) = delete;
    BorrowedRandom& operator=(const BorrowedRandom&) = delete;

private:
    RandomState& m_own;
    RandomState m_saved;
};

struct EmitEvent {
    float offset;  ///< seconds from the start of the slice
    int count;
};

}  // namespace

void ParticleBurst::Reflect(Reflector<ParticleBurst>& r) {
    r.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycleCount", &ParticleBurst::cycleCount)
        .Field("repeatInterval", &ParticleBurst::repeatInterval);
}

void ParticleMainModule::Reflect(Reflector<ParticleMainModule>& r) {
    r.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startSize3D", &ParticleMainModule::startSize3D)
        .Field("startSizeX", &ParticleMainModule::startSizeX)
        .Field("startSizeY", &ParticleMainModule::startSizeY)
        .Field("startSizeZ", &ParticleMainModule::startSizeZ)
        .Field("startRotation", &ParticleMainModule::startRotation)
        .Field("startRotation3D", &ParticleMainModule::startRotation3D)
        .Field("startRotationX", &ParticleMainModule::startRotationX)
        .Field("startRotationY", &ParticleMainModule::startRotationY)
        .Field("startRotationZ", &ParticleMainModule::startRotationZ)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("maxParticles", &ParticleMainModule::maxParticles);
}

void ParticleEmissionModule::Reflect(Reflector<ParticleEmissionModule>& r) {
    r.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Reflect(Reflector<ParticleShapeModule>& r) {
    r.Field("enabled", &ParticleShapeModule::enabled)
        .Field("shapeType", &ParticleShapeModule::shapeType)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("scale", &ParticleShapeModule::scale);
}

void ParticleColorOverLifetimeModule::Reflect(Reflector<ParticleColorOverLifetimeModule>& r) {
    r.Field("enabled", &ParticleColorOverLifetimeModule::enabled)
        .Field("startColor", &ParticleColorOverLifetimeModule::startColor)
        .Field("endColor", &ParticleColorOverLifetimeModule::endColor);
}

void ParticleSizeOverLifetimeModule::Reflect(Reflector<ParticleSizeOverLifetimeModule>& r) {
    r.Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
        .Field("startMultiplier", &ParticleSizeOverLifetimeModule::startMultiplier)
        .Field("endMultiplier", &ParticleSizeOverLifetimeModule::endMultiplier);
}

// The result includes this system even when the child search does not return it.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> family = GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(family.begin(), family.end(), this) == family.end()) family.insert(family.begin(), this);
    return family;
}

// A stopped system starts over. One that has stopped emitting but still has particles begins a new
// cycle, delay included, keeping those particles and its random sequence. One paused while
// emitting just carries on.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->m_state == State::Stopped) {
            // A fresh play gets a fresh sequence; Simulate's restart repeats the current one.
            if (ps->useAutoRandomSeed) {
                ps->randomSeed = Random::NextUInt();
                // Marking the seed as drawn keeps Restart from replacing it with a second one.
                ps->m_seeded = true;
            }
            ps->Restart();
        } else if (!ps->m_emitting) {
            ps->m_emitting = true;
            ps->m_time = 0.0f;
            ps->m_delayLeft = ps->main.startDelay;
            ps->m_rateAccumulator = 0.0;
        }
        ps->m_state = State::Playing;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->m_state == State::Playing) ps->m_state = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->m_emitting = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->m_particles.clear();
        // Particles still alive keep the state unchanged, so a playing system goes on ageing them
        // and Advance sets Stopped when the last one is gone.
        if (ps->m_particles.empty()) ps->m_state = State::Stopped;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    // Emission and play state stay as they are, so a playing system goes on filling up again.
    for (ParticleSystem* ps : Family(withChildren)) ps->m_particles.clear();
}

// A time of 0 still restarts and pauses, although Advance then does nothing. The paused state
// keeps StepAll from moving the result on, and simulationSpeed is not applied to t.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    if (t < 0.0f) return;
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart || ps->m_state == State::Stopped) ps->Restart();
        ps->m_state = State::Paused;
        ps->Advance(t);
    }
}

void ParticleSystem::Restart() {
    // An automatic seed is drawn here just once; later restarts reuse it, so simulating again from
    // the start gives the same particles.
    if (useAutoRandomSeed && !m_seeded) randomSeed = Random::NextUInt();
    m_seeded = true;
    m_random = RandomState::FromSeed(randomSeed);
    m_particles.clear();
    m_emitting = true;
    m_time = 0.0f;
    m_delayLeft = main.startDelay;
    m_rateAccumulator = 0.0;
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0.0f) return;
    // Ageing comes before emission because new particles are given their full age in Emit; the
    // other order would count this step twice for them.
    for (Particle& p : m_particles) p.age += dt;
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.startLifetime; });

    float remaining = dt;
    // The start delay uses up time first: with 0.5 left and a step of 0.75, emission gets the
    // remaining 0.25.
    const float delay = std::min(m_delayLeft, remaining);
    m_delayLeft -= delay;
    remaining -= delay;
    // Each pass covers at most the rest of one cycle. With a duration of 1, a time of 0.9 and a
    // step of 0.3, the first pass emits over 0.1 and ages those particles by a further 0.2; the
    // second emits over 0.2 from time 0.
    while (m_emitting && remaining > 0.0f) {
        const float duration = std::max(main.duration, 0.0f);
        const float left = duration - m_time;
        if (remaining < left) {
            EmitDuring(remaining, 0.0f);
            m_time += remaining;
            break;
        }
        remaining -= left;
        EmitDuring(left, remaining);
        // A looping cycle of zero length would use up no time and never leave the loop, so it ends
        // emission like a system that does not loop.
        if (main.loop && duration > 0.0f) {
            m_time = 0.0f;
        } else {
            m_time = duration;
            m_emitting = false;
        }
    }
    // Testing for Playing leaves a system advanced by Simulate paused even when it has run empty.
    if (!m_emitting && m_particles.empty() && m_state == State::Playing) m_state = State::Stopped;
}

void ParticleSystem::EmitDuring(float slice, float ageAfter) {
    if (!emission.enabled || slice <= 0.0f) return;
    std::vector<EmitEvent> events;
    const float start = m_time, end = m_time + slice;
    for (const ParticleBurst& b : emission.bursts) {
        const int cycles = std::max(b.cycleCount, 1);
        for (int i = 0; i < cycles; ++i) {
            // A time of 0.5 with 3 cycles and an interval of 0.2 gives bursts at 0.5, 0.7 and 0.9.
            // A cycle count below 1 counts as one.
            const float at = b.time + static_cast<float>(i) * b.repeatInterval;
            // The start is included and the end is not, so a burst on the border of two slices
            // fires once, in the later one.
            if (at >= start && at < end) events.push_back({at - start, b.count});
        }
    }
    if (emission.rateOverTime > 0.0f) {
        const double rate = emission.rateOverTime;
        // The accumulator holds the fraction of a particle left over from earlier slices, so a low
        // rate still emits at short steps. At rate 10 with 0.5 carried over, a slice of 0.25
        // reaches 3.0: particles 1, 2 and 3 fall at offsets 0.05, 0.15 and 0.25, and 0 is carried
        // on.
        const double before = m_rateAccumulator;
        const double after = before + slice * rate;
        const double first = std::floor(before) + 1.0;
        for (double k = first; k <= after; k += 1.0)
            events.push_back({static_cast<float>((k - before) / rate), 1});
        m_rateAccumulator = after - std::floor(after);
    }
    // Bursts were added first, so at equal times they keep drawing their randoms first.
    std::stable_sort(events.begin(), events.end(),
                     [](const EmitEvent& a, const EmitEvent& b) { return a.offset < b.offset; });
    // A particle born at offset 0.05 of a 0.25 slice is 0.2 old at its end, plus the time of the
    // step that follows the slice. This spreads a stream evenly whatever the frame rate.
    for (const EmitEvent& e : events) Emit(e.count, slice - e.offset + ageAfter);
}

void ParticleSystem::Emit(int count, float age) {
    BorrowedRandom scope(m_random);
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    // Read once per call, so all particles of this call use the transform as it is now, even those
    // born earlier in the step.
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (int i = 0; i < count; ++i) {
        Vector3 position, direction(0.0f, 0.0f, 1.0f);
        if (shape.enabled) {
            switch (shape.shapeType) {
                case ParticleSystemShapeType::Circle: {
                    const Vector2 c = Random::insideUnitCircle() * shape.radius;
                    position = {c.x, c.y, 0.0f};
                    // The exact centre has no outward direction, so it gets up instead of a zero
                    // vector to normalize.
                    direction = c.sqrMagnitude() > 0.0f ? Vector3::Normalize(position) : Vector3::up();
                    break;
                }
                case ParticleSystemShapeType::Cone: {
                    const Vector2 c = Random::insideUnitCircle();
                    position = Vector3(c.x, c.y, 0.0f) * shape.radius;
                    // The sideways part grows with the distance from the axis. At 45 degrees the
                    // tangent is 1, so a point on the rim, (1, 0), gives (1, 0, 1), tilted by the
                    // full angle, while the centre goes straight along z.
                    const float spread = std::tan(shape.angle * Mathf::Deg2Rad);
                    direction = Vector3::Normalize(Vector3(c.x * spread, c.y * spread, 1.0f));
                    break;
                }
                case ParticleSystemShapeType::Box:
                    // A unit cube around the origin, sized by the scale below; the direction stays
                    // along z.
                    position = {Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
                    break;
            }
            // The direction was fixed before this, so scaling moves the start points without
            // bending the flight.
            position = Vector3::Scale(position, shape.scale);
        }
        // The check follows the shape's random draws on purpose of order: a particle dropped at
        // the limit, or already past its lifetime, uses the same draws, so later ones keep their
        // positions.
        if (static_cast<int>(m_particles.size()) >= main.maxParticles || age >= main.startLifetime) continue;
        Particle p;
        p.startPosition = world ? toWorld.MultiplyPoint3x4(position) : position;
        // World particles are converted once and no longer follow the transform. Normalizing takes
        // the transform's scale out of the speed.
        p.velocity = (world ? Vector3::Normalize(toWorld.MultiplyVector(direction)) : direction) * main.startSpeed;
        p.startLifetime = main.startLifetime;
        p.startSize3D = main.startSize3D ? Vector3(main.startSizeX, main.startSizeY, main.startSizeZ)
                                         : Vector3::one() * main.startSize;
        p.rotation3D = main.startRotation3D ? Vector3(main.startRotationX, main.startRotationY, main.startRotationZ)
                                            : Vector3(0.0f, 0.0f, main.startRotation);
        p.startColor = main.startColor;
        p.age = age;
        m_particles.push_back(p);
    }
}

// Solved directly from the age, so the path does not depend on step size. An upward speed of 10
// with gravity modifier 1 gives 10 - 4.905 = 5.095 after one second. The modifier is read at each
// call, so changing it also moves living particles.
Vector3 ParticleSystem::ParticlePosition(const Particle& p) const {
    const Vector3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
    return p.startPosition + p.velocity * p.age + gravity * (0.5f * p.age * p.age);
}

Vector3 ParticleSystem::ParticleSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled || p.startLifetime <= 0.0f) return p.startSize3D;
    // Advance removes particles at the end of their lifetime, so t stays below 1 for the ones it
    // keeps. Size 2 fading from 1 to 0 is 1.5 at a quarter of the lifetime.
    const float t = p.age / p.startLifetime;
    return p.startSize3D * Mathf::Lerp(sizeOverLifetime.startMultiplier, sizeOverLifetime.endMultiplier, t);
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
    if (!colorOverLifetime.enabled || p.startLifetime <= 0.0f) return p.startColor;
    const float t = p.age / p.startLifetime;
    // The gradient colour multiplies the start colour and does not replace it.
    return p.startColor * Color::Lerp(colorOverLifetime.startColor, colorOverLifetime.endColor, t);
}

void ParticleSystem::StepAll(float deltaTime) {
    std::erase_if(Registry(), [](const Ref<ParticleSystem>& r) { return !r; });
    // The loop runs over a copy, so a change to the registry during a step cannot invalidate it.
    // Each reference is checked again when its turn comes.
    const std::vector<Ref<ParticleSystem>> snapshot = Registry();
    for (const Ref<ParticleSystem>& r : snapshot) {
        ParticleSystem* ps = r.Get();
        if (ps && ps->isActiveAndEnabled() && ps->m_state == State::Playing)
            ps->Advance(deltaTime * std::max(ps->main.simulationSpeed, 0.0f));
    }
}

void ParticleSystem::OnEnable() {
    Registry().push_back(Ref<ParticleSystem>(this));
    // Only this system is played, not its children. One disabled while playing keeps its state and
    // particles, so it goes on from there without a restart.
    if (main.playOnAwake && m_state == State::Stopped) Play(false);
}

void ParticleSystem::OnDisable() {
    // Dead references are dropped in the same pass.
    std::erase_if(Registry(), [this](const Ref<ParticleSystem>& r) { return !r || r.Get() == this; });
}

void ParticleSystem::Reflect(Reflector<ParticleSystem>& r) {
    // Settings and seed are listed here; particles, time and play state are not.
    r.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

}  // namespace Engine
