// Checks shared by the tests of the game's authored content: the real Assets/ folder, and sounds that a
// player can hear and tell apart.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioLoaders.h"
#include "Engine/Scene/Resources.h"

namespace RuloContent {

/// The game's own Assets/ folder for the life of the object.
struct RealAssets {
    RealAssets() {
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/../Assets");
        Engine::AudioLoaders::Install();
    }
    ~RealAssets() { Engine::Resources::SetAssetsFolder(""); }
};

/// Each of the named sounds under Sounds/ loads, lasts within the given seconds, peaks loud enough to hear
/// with room for a few at once before the mixer clips, and differs from every other one.
inline void ExpectDistinctAudibleSounds(const std::vector<std::string>& names, float minLength, float maxLength) {
    std::vector<std::vector<float>> all;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto* clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/" + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), minLength);
        EXPECT_LE(clip->length(), maxLength);
        std::vector<float> samples(static_cast<std::size_t>(clip->samples() * clip->channels()));
        ASSERT_TRUE(clip->GetData(samples, 0));
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.6f);
        for (std::size_t k = 0; k < all.size(); ++k) EXPECT_NE(samples, all[k]) << "same as " << names[k];
        all.push_back(samples);
    }
}

}  // namespace RuloContent
