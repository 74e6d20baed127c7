/*
 * Decodes one tone file two ways, whole through OggFile and piece by piece through OggStreamData,
 * and requires the same samples from both. The fixture prepares both forms before each test, so
 * chunked reads and seeks can be compared with the whole decode. The remaining tests check that
 * the loader streams a clip this long, that a truncated stream is refused with a reason, and that
 * the whole decode keeps to a byte limit.
 */
#include "Engine/Platform/Audio/OggStreamData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/AudioLoaders.h"
#include "Engine/Platform/Audio/OggFile.h"

namespace {

// A 12 s mono tone at 8 kHz, longer than the streaming threshold.
const std::filesystem::path kToneFile = std::filesystem::path(RULO_TEST_SOURCE_DIR) / "Engine/Platform/Audio/data/tone12s.ogg";

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Read counts frames, not floats, and returns 0 at the end. The buffer therefore holds chunk *
// channels values, and only got * channels of them are kept, so a short last read adds no stale
// samples.
std::vector<float> ReadAll(Engine::AudioDecoder& decoder, int channels, int chunk) {
    std::vector<float> out;
    std::vector<float> buffer(static_cast<size_t>(chunk * channels));
    while (int got = decoder.Read(buffer.data(), chunk))
        out.insert(out.end(), buffer.begin(), buffer.begin() + got * channels);
    return out;
}

}  // namespace

// The tone decoded whole, and the same bytes kept for streaming.
class OggStreamData : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use whole and data
    // without checking them again.
    void SetUp() override {
        const std::vector<std::uint8_t> bytes = Bytes(kToneFile);
        std::string error;
        ASSERT_TRUE(Engine::OggFile::Decode(bytes, whole, error)) << error;
        data = Engine::OggStreamData::Make(bytes, error);
        ASSERT_TRUE(data) << error;
    }

    Engine::PcmAudio whole;
    std::shared_ptr<Engine::OggStreamData> data;
};

TEST_F(OggStreamData, DecodesInChunksExactlyWhatTheWholeFileDecodeGives) {
    EXPECT_EQ(data->channels(), 1);
    EXPECT_EQ(data->frequency(), 8000);
    EXPECT_EQ(data->frames(), whole.frames());

    // Odd chunk sizes cross the decoder's own packet boundaries.
    for (int chunk : {1, 333, 4096}) {
        // A new decoder for each chunk size, since the last one has been read to its end.
        auto decoder = data->Open();
        EXPECT_EQ(ReadAll(*decoder, 1, chunk), whole.samples) << "chunk " << chunk;
    }
}

TEST_F(OggStreamData, SeekResumesAtTheFrameAsked) {
    auto decoder = data->Open();
    // Jumps forward, back to the start and forward again on one decoder, so nothing decoded before
    // a seek may leak into the next read. The tone is mono, so a frame number is also an index
    // into whole.samples.
    for (int frame : {50000, 0, 12345}) {
        ASSERT_TRUE(decoder->Seek(frame));
        std::vector<float> got(500);
        ASSERT_EQ(decoder->Read(got.data(), 500), 500);
        for (int i = 0; i < 500; ++i)
            ASSERT_NEAR(got[i], whole.samples[frame + i], 1e-6f) << "frame " << frame + i;
    }
}

TEST_F(OggStreamData, LongFilesLoadAsStreamedClipsAndGarbageIsRefused) {
    auto loaded = Engine::AudioLoaders::LoadOgg(kToneFile, "Sounds/tone12s");
    auto* clip = dynamic_cast<Engine::AudioClip*>(loaded.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->streamed());
    EXPECT_EQ(clip->samples(), 96000);

    std::string error;
    EXPECT_FALSE(Engine::OggStreamData::Make({'O', 'g', 'g', 'S', 0, 1, 2}, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(OggStreamData, AWholeDecodeOverTheLimitIsRefused) {
    const std::vector<std::uint8_t> bytes = Bytes(kToneFile);
    // The limit counts decoded floats, not file bytes: 96000 samples take 384000 bytes, so 384000
    // passes and 383999 does not.
    const std::size_t exact = whole.samples.size() * sizeof(float);
    Engine::PcmAudio pcm;
    std::string error;
    EXPECT_TRUE(Engine::OggFile::Decode(bytes, pcm, error, exact)) << error;
    EXPECT_FALSE(Engine::OggFile::Decode(bytes, pcm, error, exact - 1));
    EXPECT_EQ(error, "decodes to more than the " + std::to_string(exact - 1) + " bytes a clip may take");
}
