/*
 * Reads WAV files through SDL and writes 16-bit ones by hand. Decode first walks the chunk
 * headers, then has SDL load the file, checks the size the samples will take as floats, and
 * converts them in place in a work buffer. Write emits a fixed 44-byte header followed by the
 * samples, low byte first whatever the machine.
 */
#include "Engine/Platform/Audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace Engine {

namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The caller makes sure four bytes exist at `at`. The top byte is widened to unsigned before the
// shift, as 128 or more would otherwise reach an int's sign bit.
std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// SDL allocates what a chunk claims before reading it, so every chunk it may read must fit in the
// file first: those inside the RIFF chunk, or inside the file when the RIFF size is not plausible.
bool ChunksFit(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // The length test comes first, so the comparisons never read past a short file.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return error = "not a readable WAV: no RIFF WAVE header", false;
    const std::uint32_t riff = Get32(bytes, 4);
    // The RIFF size leaves out its own 8-byte header: a 44-byte file states 36, giving an end of
    // 44. A size below 4 could not even hold the WAVE tag.
    const std::size_t end = riff >= 4 && riff <= bytes.size() - 8 ? 8 + static_cast<std::size_t>(riff) : bytes.size();
    for (std::size_t at = 12; at + 8 <= end;) {
        const std::uint32_t size = Get32(bytes, at + 4);
        // Measured to the end of the file, not of the RIFF chunk. It cannot wrap, because end is
        // never beyond the file and at + 8 is within end.
        const std::size_t left = bytes.size() - at - 8;
        if (size > left) {
            return error = "not a readable WAV: its '" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) + "' chunk claims " +
                           std::to_string(size) + " bytes where the file holds " + std::to_string(left),
                   false;
        }
        // Chunks start on even offsets.
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return true;
}

}  // namespace

bool WavFile::Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error, std::size_t maxBytes) {
    if (!ChunksFit(bytes, error)) return false;
    // SDL reads the bytes in place, without a copy.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return error = SDL_GetError(), false;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too. After success the buffer is ours, so each exit
    // must free it until the samples are copied out.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return error = std::string("not a readable WAV: ") + SDL_GetError(), false;
    if (spec.channels != 1 && spec.channels != 2) {
        SDL_FreeWAV(buffer);
        return error = "only mono and stereo are supported, not " + std::to_string(spec.channels) + " channels", false;
    }
    // 16-bit stereo takes 4 bytes a frame, so 4000 bytes are 1000 frames; as floats they take
    // 8000, which is what the limit is compared with.
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    const std::size_t frames = frameBytes ? length / frameBytes : 0;
    // PcmAudio counts frames in an int.
    if (frames > std::min<std::size_t>(maxBytes / sizeof(float), std::numeric_limits<int>::max()) / spec.channels) {
        SDL_FreeWAV(buffer);
        return error = "decodes to more than the " + std::to_string(maxBytes) + " bytes a clip may take", false;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return error = std::string("cannot convert the samples: ") + SDL_GetError(), false;
    }
    // The conversion works in place, so the buffer must hold the grown result: 16-bit samples
    // double in size as floats.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::copy_n(buffer, length, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return error = std::string("cannot convert the samples: ") + SDL_GetError(), false;
    // Samples already in float format need no conversion, and their length stands as loaded.
    const std::size_t bytesOut = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    out.channels = spec.channels;
    out.frequency = spec.freq;
    out.samples.resize(bytesOut / sizeof(float));
    std::copy_n(work.data(), out.samples.size() * sizeof(float), reinterpret_cast<std::uint8_t*>(out.samples.data()));
    if (out.frames() == 0) return error = "no samples", false;
    return true;
}

bool WavFile::Write(const std::filesystem::path& file, const PcmAudio& audio, std::string& error) {
    if (audio.channels <= 0 || audio.frequency <= 0) return error = "no channels or sample rate", false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return error = "cannot write " + file.string(), false;
    // Two bytes for each sample, whatever the channel count.
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.frequency);
    out.write("RIFF", 4);
    // 36 is the header after the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data chunk's header.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second: 48000 Hz stereo gives 192000.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float v : audio.samples) {
        // NaN is replaced first, since clamp would let it through.
        const float clamped = std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 rounds
        // to 16384.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    // Flushed so that a failure on buffered data, such as a full disk, shows in the test below.
    out.flush();
    if (!out) return error = "cannot write " + file.string(), false;
    return true;
}

}  // namespace Engine
