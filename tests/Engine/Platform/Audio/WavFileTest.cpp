#include "Engine/Platform/Audio/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>
#include <iterator>

using Engine::PcmAudio;
using Engine::WavFile;

namespace {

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
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2u * audio.samples.size());

    PcmAudio back;
    ASSERT_TRUE(WavFile::Decode(Bytes(file), back, error)) << error;
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.frequency, 22050);
    ASSERT_EQ(back.samples.size(), audio.samples.size());
    const float expected[] = {0.0f, 1.0f, -1.0f, 0.5f, 0.25f, -0.125f, 1.0f, -1.0f};
    for (std::size_t i = 0; i < back.samples.size(); ++i) EXPECT_NEAR(back.samples[i], expected[i], 1.0f / 32767.0f) << i;
    std::filesystem::remove(file);
}

TEST(WavFile, FailuresSayWhy) {
    PcmAudio out;
    std::string error;
    EXPECT_FALSE(WavFile::Decode({'R', 'I', 'F', 'F', 0, 0}, out, error));
    EXPECT_NE(error.find("not a readable WAV"), std::string::npos) << error;

    PcmAudio empty;
    EXPECT_FALSE(WavFile::Write(TempFile("none.wav"), empty, error));
    PcmAudio audio{1, 8000, {0.0f}};
    EXPECT_FALSE(WavFile::Write("/nonexistent-folder/x.wav", audio, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}
