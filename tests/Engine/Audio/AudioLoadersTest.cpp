/*
 * Puts recipes, WAV files, damaged files and a template into an asset folder, then loads them by
 * path through Resources. Good files must give clips with the right name and format; a bad one
 * must give null and exactly one error that names the file. The last test follows a clip reference
 * from a template into an instantiated source.
 */
#include "Engine/Audio/AudioLoaders.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioTest.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/Audio/WavFile.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"

using Engine::AudioClip;
using Engine::Resources;

namespace {

class AudioLoaders : public AudioTest {
protected:
    // GoogleTest builds a new fixture for each test, so files written by one test do not rely on
    // those of another. Being a member, the folder is destroyed before the AudioTest base.
    AssetFolder assets;
};

}  // namespace

TEST_F(AudioLoaders, RecipeAndWavLoadAsNamedClips) {
    assets.Write("Resources/Sounds/beep.sound.json", R"({"frequency": 22050, "layers": [{"freq": 880, "duration": 0.25}]})");
    Engine::PcmAudio pcm;
    pcm.channels = 2;
    pcm.frequency = 11025;
    // 1103 frames of two channels make 2206 floats; 1103 / 11025 is about 0.10005 s, hence the
    // tolerance on the length below.
    pcm.samples.assign(2 * 1103, 0.25f);
    std::string error;
    ASSERT_TRUE(Engine::WavFile::Write(assets.root / "Resources/Sounds/click.wav", pcm, error)) << error;

    Engine::Debug::ScopedCapture log;
    AudioClip* beep = Resources::Load<AudioClip>("Sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->name, "beep");
    EXPECT_EQ(beep->channels(), 1);
    EXPECT_EQ(beep->frequency(), 22050);
    // 0.25 s at 22050 Hz is 5512.5 samples, and the half sample is rounded up to give 5513.
    EXPECT_EQ(beep->samples(), 5513);
    EXPECT_NEAR(beep->length(), 0.25f, 1e-4f);

    AudioClip* click = Resources::Load<AudioClip>("Sounds/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name, "click");
    EXPECT_EQ(click->channels(), 2);
    EXPECT_EQ(click->samples(), 1103);
    EXPECT_NEAR(click->length(), 0.1f, 1e-4f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AudioLoaders, BadFilesLogOneLineNamingTheFileAndGiveNoClip) {
    // Valid JSON with a bad value, so it fails later than the next file, which does not parse. The
    // two audio files begin with the right tags but hold no usable sound.
    assets.Write("Resources/Sounds/bad.sound.json", R"({"layers": [{"wave": "piano"}]})");
    assets.Write("Resources/Sounds/broken.sound.json", "{ not json");
    assets.Write("Resources/Sounds/fake.wav", "RIFF....WAVEnot really");
    assets.Write("Resources/Sounds/fakeogg.ogg", "OggS but not really");
    struct Case {
        const char* path;
        std::string line;
    } cases[] = {
        {"Sounds/bad", AssetFolder::Label("Resources/Sounds/bad.sound.json") + ": layers[0].wave: one of"},
        {"Sounds/broken", AssetFolder::Label("Resources/Sounds/broken.sound.json") + ": not valid JSON"},
        {"Sounds/fake", AssetFolder::Label("Resources/Sounds/fake.wav") + ": not a readable WAV"},
        {"Sounds/fakeogg", AssetFolder::Label("Resources/Sounds/fakeogg.ogg") + ": not a readable Ogg Vorbis stream"},
    };
    for (const Case& c : cases) {
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(Resources::Load<AudioClip>(c.path), nullptr) << c.path;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.path;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.line)) << c.path;
    }
}

TEST_F(AudioLoaders, AClipOverTheDecodedSizeLimitIsRefusedWithOneLine) {
    Engine::PcmAudio pcm{1, 8000, std::vector<float>(1000, 0.25f)};
    std::string error;
    // WavFile::Write is the first to put a file here, with no assets.Write before it, so the
    // folder is made by hand.
    std::filesystem::create_directories(assets.root / "Resources/Sounds");
    ASSERT_TRUE(Engine::WavFile::Write(assets.root / "Resources/Sounds/long.wav", pcm, error)) << error;
    const std::size_t limit = Engine::AudioLoaders::maxDecodedBytes;
    // One byte less than the clip needs: 1000 floats of 4 bytes are 4000, so the limit is 3999,
    // the figure the message must quote.
    Engine::AudioLoaders::maxDecodedBytes = 1000 * sizeof(float) - 1;
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/long"), nullptr);
    // The limit is static, so leaving it lowered would make later loads in the same process fail.
    // The check above is an EXPECT, which does not leave the test, so this line is reached even
    // when it fails.
    Engine::AudioLoaders::maxDecodedBytes = limit;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, AssetFolder::Label("Resources/Sounds/long.wav") + ": decodes to more than the 3999 bytes"));
}

TEST_F(AudioLoaders, TemplatesSetSourceFieldsAndTheClip) {
    assets.Write("Resources/Sounds/beep.sound.json", R"({"layers": [{"duration": 0.1}]})");
    assets.Write("Resources/Speaker.template.json", R"({"name": "Speaker", "components": [{"type": "Engine.AudioSource",
        "clip": {"asset": "Sounds/beep"}, "volume": 0.5, "loop": true, "playOnAwake": false, "spatialBlend": 1,
        "minDistance": 2, "maxDistance": 8, "rolloffMode": 1, "pitch": 1.5}]})");
    Engine::Debug::ScopedCapture log;
    auto* speaker = Resources::Load<Engine::AudioSource>("Speaker");
    ASSERT_NE(speaker, nullptr);
    // The fields are read from a copy, which shows that they survive Instantiate as well as the
    // template load.
    auto* source = Engine::Instantiate(*speaker->sceneObject())->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Compares pointers: loading the same path again must give the very clip the template refers
    // to.
    EXPECT_EQ(source->clip.Get(), Resources::Load<AudioClip>("Sounds/beep"));
    EXPECT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->minDistance, 2.0f);
    EXPECT_EQ(source->maxDistance, 8.0f);
    EXPECT_EQ(source->rolloffMode, Engine::AudioRolloffMode::Linear);
    EXPECT_EQ(source->pitch, 1.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}
