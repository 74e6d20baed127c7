/*
 * Writes float samples as 16-bit WAV files, decodes them again and compares, then feeds the
 * decoder broken headers and tight limits. Write and Decode return false on failure and put the
 * reason into error, whose wording the tests check in part or in full. Files go to the temporary
 * folder and are removed at the end of the test that wrote them.
 */
#include "Engine/Platform/Audio/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>
#include <iterator>

using Engine::PcmAudio;
using Engine::WavFile;

namespace {

// The process id keeps two test runs going at the same time from overwriting each other's files.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("rulo-wav-" + std::to_string(::getpid()) + "-" + name);
}

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(WavFile, WrittenSamplesReadBackAsSixteenBitPcm) {
    PcmAudio audio;
    audio.channels = 2;
    audio.frequency = 22050;
    audio.samples = {0.0f, 1.0f, -1.0f, 0.5f, 0.25f, -0.125f, 1.5f, -3.0f};  // the last two are clamped
    const std::filesystem::path file = TempFile("roundtrip.wav");
    std::string error;
    ASSERT_TRUE(WavFile::Write(file, audio, error)) << error;
    // The header takes 44 bytes and each sample two. The 8 samples are counted across both
    // channels, four stereo frames, so the file has 44 + 16 = 60 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2u * audio.samples.size());

    PcmAudio back;
    ASSERT_TRUE(WavFile::Decode(Bytes(file), back, error)) << error;
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.frequency, 22050);
    ASSERT_EQ(back.samples.size(), audio.samples.size());
    const float expected[] = {0.0f, 1.0f, -1.0f, 0.5f, 0.25f, -0.125f, 1.0f, -1.0f};
    // The tolerance is one 16-bit step, because most fractions fall between steps: 0.25 * 32767 is
    // 8191.75, which has to become a whole number in the file.
    for (std::size_t i = 0; i < back.samples.size(); ++i) EXPECT_NEAR(back.samples[i], expected[i], 1.0f / 32767.0f) << i;
    std::filesystem::remove(file);
}

TEST(WavFile, FailuresSayWhy) {
    PcmAudio out;
    std::string error;
    // Six bytes end inside the RIFF header, which needs twelve.
    EXPECT_FALSE(WavFile::Decode({'R', 'I', 'F', 'F', 0, 0}, out, error));
    EXPECT_NE(error.find("not a readable WAV"), std::string::npos) << error;

    PcmAudio empty;
    // A clip without samples is refused, even though the folder can be written to.
    EXPECT_FALSE(WavFile::Write(TempFile("none.wav"), empty, error));
    // One sample at a valid rate, so the missing folder is the only reason left to fail.
    PcmAudio audio{1, 8000, {0.0f}};
    EXPECT_FALSE(WavFile::Write("/nonexistent-folder/x.wav", audio, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(WavFile, ChunksThatClaimMoreThanTheFileAndClipsOverTheLimitAreRefusedBeforeAllocating) {
    // A data chunk claiming about 3 GB in a 44-byte file, and a format chunk running past the end.
    const std::vector<std::uint8_t> hugeData = {'R', 'I', 'F', 'F', 0x24, 0x01, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0x10, 0, 0, 0,
                                                3, 0, 0xf7, 0, 0x22, 0x56, 0, 0, 0x88, 0x5c, 0x01, 0, 4, 0, 0x20, 0,
                                                'd', 'a', 't', 'a', 0xe0, 0x8e, 0x4e, 0xbc};
    // The chunk's size field says 17, but only four bytes come after it, which gives both numbers
    // in the expected message.
    const std::vector<std::uint8_t> longFormat = {'R', 'I', 'F', 'F', 20, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 17, 0, 0, 0, 1, 0, 1, 0};
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {hugeData, "its 'data' chunk claims 3159264992 bytes where the file holds 0"},
        {longFormat, "its 'fmt ' chunk claims 17 bytes where the file holds 4"},
        {{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no RIFF WAVE header"},
    };
    for (const Case& c : cases) {
        PcmAudio out;
        std::string error;
        EXPECT_FALSE(WavFile::Decode(c.bytes, out, error)) << c.reason;
        // The shared prefix is joined to each reason here, so the table holds only the part that
        // differs.
        EXPECT_NE(error.find(std::string("not a readable WAV: ") + c.reason), std::string::npos) << error;
    }

    PcmAudio audio{1, 8000, std::vector<float>(1000, 0.5f)};
    const std::filesystem::path file = TempFile("limit.wav");
    std::string error;
    ASSERT_TRUE(WavFile::Write(file, audio, error)) << error;
    PcmAudio out;
    // 1000 samples decode to 1000 * 4 = 4000 bytes, so 4000 just fits and 3999 is one byte short.
    // The file itself stores two bytes a sample and is smaller than either limit, so the check
    // must use the decoded size.
    EXPECT_TRUE(WavFile::Decode(Bytes(file), out, error, 4000)) << error;
    EXPECT_FALSE(WavFile::Decode(Bytes(file), out, error, 3999));
    EXPECT_EQ(error, "decodes to more than the 3999 bytes a clip may take");
    std::filesystem::remove(file);
}
