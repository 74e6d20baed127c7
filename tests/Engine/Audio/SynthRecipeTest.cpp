/*
 * Parses small JSON recipes and measures what they render, or checks the error they are refused
 * with. Rendered sound is judged by its length, by rising zero crossings for pitch and by the peak
 * in a window for loudness, so no reference audio is needed. Tests that need a valid recipe go
 * through Parsed, while the error table calls Parse directly.
 */
#include "Engine/Audio/SynthRecipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

using Engine::SynthRecipe;

namespace {

// A refused recipe is recorded as a failure with its error text, but the test carries on with
// whatever the recipe then holds.
SynthRecipe Parsed(const char* text) {
    SynthRecipe recipe;
    std::string error;
    EXPECT_TRUE(SynthRecipe::Parse(nlohmann::json::parse(text), recipe, error)) << error;
    return recipe;
}

// A plain wave rises through zero once per period, so the count over one second is its frequency
// in Hz. A wave that starts at zero has no negative sample before it and loses that first
// crossing, which is why callers allow a difference of one.
int RisingZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++count;
    return count;
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

}  // namespace

TEST(SynthRecipe, LengthIsTheLastLayersEndUnlessGiven) {
    struct Case {
        const char* text;
        std::size_t frames;
    } cases[] = {
        {R"({"layers": [{"duration": 0.5}]})", 22050},
        {R"({"frequency": 8000, "layers": [{"duration": 0.1}, {"start": 0.2, "duration": 0.05}]})", 2000},
        {R"({"length": 1, "frequency": 8000, "layers": [{"duration": 0.1}]})", 8000},
    };
    // The first case shows the default rate: 0.5 s gives 22050 frames, so 44100 Hz. In the second
    // the last layer ends at 0.2 + 0.05 = 0.25 s, which is 2000 frames at 8000 Hz. In the third
    // the given length of 1 s overrides the 0.1 s layer.
    for (const auto& c : cases) EXPECT_EQ(Parsed(c.text).Render().size(), c.frames) << c.text;
}

TEST(SynthRecipe, RendersTheSameSamplesEveryTimeAndNoiseFollowsItsSeed) {
    const char* text = R"({"layers": [
        {"wave": "square", "notes": [440, 554.37, 659.25], "duration": 0.2, "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.05}},
        {"wave": "noise", "seed": 7, "start": 0.1, "duration": 0.1, "gain": 0.3},
        {"wave": "saw", "freq": 220, "to": 880, "duration": 0.3, "gain": 0.5}]})";
    // Parsing twice gives two separate recipes, so equality also shows that the noise depends on
    // no state carried between renders.
    EXPECT_EQ(Parsed(text).Render(), Parsed(text).Render());
    const std::vector<float> a = Parsed(R"({"layers": [{"wave": "noise", "seed": 7, "duration": 0.05}]})").Render();
    const std::vector<float> b = Parsed(R"({"layers": [{"wave": "noise", "seed": 8, "duration": 0.05}]})").Render();
    EXPECT_NE(a, b);
}

TEST(SynthRecipe, WavesHaveTheirPitchAndSweepsBend) {
    for (const char* wave : {"sine", "square", "saw", "triangle"}) {
        const std::string text = std::string(R"({"frequency": 48000, "layers": [{"wave": ")") + wave + R"(", "freq": 100, "duration": 1}]})";
        const std::vector<float> s = Parsed(text.c_str()).Render();
        EXPECT_NEAR(RisingZeroCrossings(s, 0, s.size()), 100, 1) << wave;
    }
    // An exponential sweep from 100 to 400 Hz over a second passes 200 Hz halfway.
    const std::vector<float> sweep = Parsed(R"({"frequency": 48000, "layers": [{"freq": 100, "to": 400, "duration": 1}]})").Render();
    // A linear sweep would be at 250 Hz here and give about 12.5 crossings, outside the tolerance.
    EXPECT_NEAR(RisingZeroCrossings(sweep, 22800, 25200), 10, 1);  // 50 ms around the middle: about 200 Hz
}

TEST(SynthRecipe, EnvelopeRisesDecaysHoldsAndReleasesToSilence) {
    // A square wave stays at full height, so its peak reads the envelope directly. At 10000 Hz the
    // attack ends at sample 1000 and the decay at 2000; the release takes the last 2000 samples of
    // the duration, from 8000 to 10000.
    const std::vector<float> s = Parsed(R"({"frequency": 10000, "layers": [{"wave": "square", "freq": 500, "duration": 1,
        "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.25, "release": 0.2}}]})").Render();
    EXPECT_LT(Peak(s, 0, 100), 0.11f);          // first 10 ms of the attack
    EXPECT_NEAR(Peak(s, 950, 1050), 1.0f, 0.01f);  // the attack's end
    EXPECT_NEAR(Peak(s, 3000, 7000), 0.25f, 1e-5f);
    EXPECT_NEAR(Peak(s, 8950, 9050), 0.125f, 0.01f);  // halfway through the release
    // Ten samples before the end the level is 0.25 * 10 / 2000 = 0.00125.
    EXPECT_LT(Peak(s, 9990, 10000), 0.002f);
}

TEST(SynthRecipe, BadRecipesNameTheJsonPath) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([1])", "(root): an object"},
        {R"({})", "layers: a list of one or more layers"},
        {R"({"layers": []})", "layers: a list of one or more layers"},
        {R"({"layers": [{}, {"wave": "piano"}]})", "layers[1].wave: one of sine, square, saw, triangle, noise"},
        {R"({"layers": [{"freq": "high"}]})", "layers[0].freq: a number"},
        {R"({"layers": [{"notes": [440, -2]}]})", "layers[0].notes[1]: a frequency from 1 to 24000"},
        {R"({"layers": [{"freq": 440, "notes": [440]}]})", "layers[0].notes: give freq or notes, not both"},
        {R"({"layers": [{"envelope": {"sustain": 2}}]})", "layers[0].envelope.sustain: a number from 0 to 1"},
        {R"({"layers": [{"envelope": {"hold": 1}}]})", "layers[0].envelope.hold: unknown key"},
        {R"({"layers": [{"duration": 0}]})", "layers[0].duration: a number from"},
        {R"({"layers": [{"seed": -1}]})", "layers[0].seed: a whole number of 0 or more"},
        {R"({"layers": [{"start": 50, "duration": 20}]})", "layers: the sound must end within 60 seconds"},
        {R"({"volume": 1, "layers": [{}]})", "volume: unknown key"},
    };
    for (const Case& c : cases) {
        SynthRecipe recipe;
        std::string error;
        EXPECT_FALSE(SynthRecipe::Parse(nlohmann::json::parse(c.text), recipe, error)) << c.text;
        // Finding the text at position 0 makes this a prefix test, so an entry may stop before the
        // details, as the one for a zero duration does.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}
