/*
 * Reads a JSON description of a sound and synthesizes it into mono samples. Parse walks the object
 * through the small readers, which check names and ranges and stop at the first error; a key that
 * is absent leaves the default in place. Render then sizes a buffer from totalLength, lets
 * RenderLayer add each layer into it, and applies the overall gain and the clamp. Rendering uses
 * no outside state, so the same recipe gives the same samples each time.
 */
#include "Engine/Audio/SynthRecipe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <locale>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

using Json = nlohmann::json;

// Each reader returns false with `error` set to "<path>: <what>".
bool Fail(std::string& error, const std::string& path, const std::string& what) {
    error = path + ": " + what;
    return false;
}

std::string Plain(float v) {
    std::ostringstream text;
    // The classic locale keeps a point as the decimal mark in messages, whatever the program's
    // global locale is.
    text.imbue(std::locale::classic());
    text << v;
    return text.str();
}

// Refusing unknown keys turns a misspelt optional key into an error instead of a silently used
// default.
bool OnlyKeys(const Json& in, const std::string& path, std::initializer_list<const char*> keys, std::string& error) {
    for (const auto& item : in.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; }))
            return Fail(error, path.empty() ? key : path + "." + key, "unknown key");
    }
    return true;
}

bool ReadNumber(const Json& in, const char* key, const std::string& path, float lo, float hi, float& out, std::string& error) {
    // An absent key succeeds and leaves `out` alone. The check must also come first because
    // indexing a const Json with a missing key is not allowed.
    if (!in.contains(key)) return true;
    const std::string where = path.empty() ? key : path + "." + key;
    const Json& v = in[key];
    if (!v.is_number()) return Fail(error, where, "a number");
    const double d = v.get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(d >= lo && d <= hi)) return Fail(error, where, "a number from " + Plain(lo) + " to " + Plain(hi));
    out = static_cast<float>(d);
    return true;
}

bool ReadWave(const Json& in, const std::string& path, SynthWave& out, std::string& error) {
    if (!in.contains("wave")) return true;
    static const std::pair<const char*, SynthWave> kWaves[] = {{"sine", SynthWave::Sine},     {"square", SynthWave::Square},
                                                               {"saw", SynthWave::Saw},       {"triangle", SynthWave::Triangle},
                                                               {"noise", SynthWave::Noise}};
    const Json& v = in["wave"];
    if (v.is_string())
        for (const auto& [name, wave] : kWaves)
            if (v.get<std::string>() == name) return out = wave, true;
    return Fail(error, path + ".wave", "one of sine, square, saw, triangle, noise");
}

// A single `freq` is stored as a list of one note, so rendering has just one case to handle. With
// neither key the notes already in `out` stay.
bool ReadNotes(const Json& in, const std::string& path, std::vector<float>& out, std::string& error) {
    if (in.contains("freq") && in.contains("notes")) return Fail(error, path + ".notes", "give freq or notes, not both");
    if (in.contains("freq")) {
        float f = 0.0f;
        if (!ReadNumber(in, "freq", path, 1.0f, 24000.0f, f, error)) return false;
        out = {f};
        return true;
    }
    if (!in.contains("notes")) return true;
    const Json& v = in["notes"];
    if (!v.is_array() || v.empty()) return Fail(error, path + ".notes", "a list of frequencies");
    // The given list replaces the notes `out` already held instead of adding to them.
    out.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string where = path + ".notes[" + std::to_string(i) + "]";
        if (!v[i].is_number() || !(v[i].get<double>() >= 1.0 && v[i].get<double>() <= 24000.0))
            return Fail(error, where, "a frequency from 1 to 24000");
        out.push_back(v[i].get<float>());
    }
    return true;
}

bool ReadEnvelope(const Json& in, const std::string& path, SynthEnvelope& out, std::string& error) {
    if (!in.is_object()) return Fail(error, path, "an object");
    if (!OnlyKeys(in, path, {"attack", "decay", "sustain", "release"}, error)) return false;
    const float kMax = SynthRecipe::kMaxLength;
    return ReadNumber(in, "attack", path, 0.0f, kMax, out.attack, error) && ReadNumber(in, "decay", path, 0.0f, kMax, out.decay, error) &&
           ReadNumber(in, "sustain", path, 0.0f, 1.0f, out.sustain, error) &&
           ReadNumber(in, "release", path, 0.0f, kMax, out.release, error);
}

bool ReadLayer(const Json& in, const std::string& path, SynthLayer& out, std::string& error) {
    if (!in.is_object()) return Fail(error, path, "an object");
    if (!OnlyKeys(in, path, {"wave", "freq", "notes", "to", "duty", "seed", "start", "duration", "gain", "envelope"}, error))
        return false;
    const float kMax = SynthRecipe::kMaxLength;
    if (!ReadWave(in, path, out.wave, error) || !ReadNotes(in, path, out.notes, error) ||
        !ReadNumber(in, "to", path, 1.0f, 24000.0f, out.to, error) || !ReadNumber(in, "duty", path, 0.01f, 0.99f, out.duty, error) ||
        !ReadNumber(in, "start", path, 0.0f, kMax, out.start, error) ||
        !ReadNumber(in, "duration", path, 0.001f, kMax, out.duration, error) ||
        !ReadNumber(in, "gain", path, 0.0f, 16.0f, out.gain, error))
        return false;
    if (in.contains("seed")) {
        // The JSON parser stores whole numbers without a sign as unsigned, so -1 and 5.0 both fail
        // here.
        if (!in["seed"].is_number_unsigned()) return Fail(error, path + ".seed", "a whole number of 0 or more");
        // Only the low 32 bits are kept: 4294967297 becomes seed 1.
        out.seed = static_cast<std::uint32_t>(in["seed"].get<std::uint64_t>());
    }
    if (in.contains("envelope") && !ReadEnvelope(in["envelope"], path + ".envelope", out.envelope, error)) return false;
    return true;
}

// With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and duration 1, the level is 0.5 at t =
// 0.05, 0.75 at 0.15, 0.5 while held, and 0.25 at 0.9. A zero attack or decay skips its branch for
// t >= 0, so it is not divided by. The release scales whatever level was reached, so it may
// overlap the attack or decay.
float Envelope(const SynthEnvelope& e, float t, float duration) {
    float level;
    if (t < e.attack) level = t / e.attack;
    else if (t < e.attack + e.decay) level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    const float releaseStart = duration - e.release;
    if (e.release > 0.0f && t > releaseStart) level *= std::max(0.0f, (duration - t) / e.release);
    return level;
}

double Wave(SynthWave wave, double phase, float duty) {
    switch (wave) {
        case SynthWave::Sine: return std::sin(kTwoPi * phase);
        case SynthWave::Square: return phase < duty ? 1.0 : -1.0;
        case SynthWave::Saw: return 2.0 * phase - 1.0;
        case SynthWave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case SynthWave::Noise: break;
    }
    return 0.0;
}

// Adds into `out` without clamping, so layers mix in any order apart from rounding. The layer
// needs at least one note, which sets the sweep's starting frequency and the share of each note.
void RenderLayer(const SynthLayer& layer, int rate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(static_cast<double>(layer.start) * rate));
    const auto count = static_cast<std::size_t>(std::lround(static_cast<double>(layer.duration) * rate));
    std::vector<double> phases(layer.notes.size(), 0.0);
    // The xorshift steps below would turn a zero state into zero for good, so seed 0 is replaced
    // by a fixed nonzero value.
    std::uint32_t noise = layer.seed ? layer.seed : 0x9e3779b9u;
    const double sweep = layer.to > 0.0f ? std::log(static_cast<double>(layer.to) / layer.notes.front()) : 0.0;
    // Each note gets an equal share, so a three-note chord still peaks at 1 or less before the
    // gain.
    const double noteGain = 1.0 / static_cast<double>(layer.notes.size());
    // The second bound cuts a layer that runs past the buffer, as happens when the recipe sets a
    // shorter length.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double value = 0.0;
        if (layer.wave == SynthWave::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit state to the range -1 to 1; the largest value, 4294967295, gives
            // exactly 1.
            value = noise / 2147483647.5 - 1.0;
        } else {
            // The sweep is exponential: from 220 to 880 the bend is 2 at half the duration, so the
            // note is at 440. All notes share the ratio taken from the first one, so a chord keeps
            // its intervals and only notes equal to the first end at `to`.
            const double bend = sweep != 0.0 ? std::exp(sweep * t / layer.duration) : 1.0;
            for (std::size_t n = 0; n < phases.size(); ++n) {
                value += noteGain * Wave(layer.wave, phases[n], layer.duty);
                // Adding up the phase sample by sample keeps the wave continuous while the
                // frequency changes.
                phases[n] += layer.notes[n] * bend / rate;
                // Taking off the whole part keeps the phase in Wave's range, even when one step
                // spans several cycles, such as 24000 Hz at rate 8000.
                phases[n] -= std::floor(phases[n]);
            }
        }
        out[first + i] += static_cast<float>(value * layer.gain * Envelope(layer.envelope, static_cast<float>(t), layer.duration));
    }
}

}  // namespace

bool SynthRecipe::Parse(const nlohmann::json& in, SynthRecipe& out, std::string& error) {
    if (!in.is_object()) return Fail(error, "(root)", "an object with \"layers\"");
    if (!OnlyKeys(in, "", {"frequency", "length", "gain", "layers"}, error)) return false;
    // Everything is read into a local recipe, so `out` is unchanged when parsing fails.
    SynthRecipe recipe;
    float frequency = static_cast<float>(recipe.frequency);
    if (!ReadNumber(in, "frequency", "", 8000.0f, 192000.0f, frequency, error) ||
        !ReadNumber(in, "length", "", 0.0f, kMaxLength, recipe.length, error) ||
        !ReadNumber(in, "gain", "", 0.0f, 16.0f, recipe.gain, error))
        return false;
    // A fractional frequency is cut to a whole number of Hz, so 44100.5 becomes 44100.
    recipe.frequency = static_cast<int>(frequency);
    if (!in.contains("layers") || !in["layers"].is_array() || in["layers"].empty())
        return Fail(error, "layers", "a list of one or more layers");
    const Json& layers = in["layers"];
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SynthLayer layer;
        if (!ReadLayer(layers[i], "layers[" + std::to_string(i) + "]", layer, error)) return false;
        recipe.layers.push_back(std::move(layer));
    }
    // An explicit length wins in totalLength, so a layer from 50 to 70 seconds is refused without
    // one but accepted, and cut, with a length of 5.
    if (recipe.totalLength() > kMaxLength) return Fail(error, "layers", "the sound must end within 60 seconds");
    out = std::move(recipe);
    return true;
}

// Without a set length the sound lasts until its latest layer ends: layers at 0 for 0.5 s and at
// 0.25 for 0.5 s give 0.75 s.
float SynthRecipe::totalLength() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const SynthLayer& layer : layers) end = std::max(end, layer.start + layer.duration);
    return end;
}

std::vector<float> SynthRecipe::Render() const {
    // A length that rounds to zero still gives one frame, so the result is never empty.
    const auto frames = static_cast<std::size_t>(std::max(1L, std::lround(static_cast<double>(totalLength()) * frequency)));
    std::vector<float> out(frames, 0.0f);
    for (const SynthLayer& layer : layers) RenderLayer(layer, frequency, out);
    // Clamping waits until after the gain, so a mix that peaks at 1.5 with gain 0.5 comes out
    // whole at 0.75.
    for (float& v : out) v = std::clamp(v * gain, -1.0f, 1.0f);
    return out;
}

}  // namespace Engine
