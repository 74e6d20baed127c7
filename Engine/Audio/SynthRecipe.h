#pragma once
// SynthRecipe: a sound described as data (a ".sound.json" resource) and rendered to a mono clip at
// load. The format is in README.md. Rendering is deterministic: the same recipe gives the same
// samples on every run (noise comes from its own seeded generator). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

enum class SynthWave { Sine, Square, Saw, Triangle, Noise };

struct SynthEnvelope {
    float attack = 0.005f;  ///< seconds from 0 to full
    float decay = 0.0f;     ///< seconds from full to sustain
    float sustain = 1.0f;   ///< level held until the release
    float release = 0.005f; ///< seconds to 0, ending at the layer's end
};

struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    /// One frequency for a tone, several for a chord (summed, each at 1 / count).
    std::vector<float> notes{440.0f};
    /// A sweep: every note moves to note x (to / first note) over the layer, exponentially; 0: none.
    float to = 0.0f;
    float duty = 0.5f;          ///< square waves: the high part of a cycle
    std::uint32_t seed = 1;     ///< noise
    float start = 0.0f;         ///< seconds from the clip's start
    float duration = 0.25f;     ///< seconds
    float gain = 1.0f;
    SynthEnvelope envelope;
};

struct SynthRecipe {
    int frequency = 44100;
    /// Seconds; 0: until the last layer ends.
    float length = 0.0f;
    float gain = 1.0f;
    std::vector<SynthLayer> layers;

    /// The longest recipe accepted, in seconds.
    static constexpr float kMaxLength = 60.0f;

    /// Reads a recipe; false with `error` set to "<JSON path>: <what is wrong>" (e.g.
    /// "layers[1].wave: one of sine, square, saw, triangle, noise").
    static bool Parse(const nlohmann::json& in, SynthRecipe& out, std::string& error);
    /// Seconds the rendered clip lasts.
    float totalLength() const;
    /// Interleaved mono samples, clamped to -1..1.
    std::vector<float> Render() const;
};

}  // namespace Engine
