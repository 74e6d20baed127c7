/*
 * Compares streamed clips with the same samples held in memory. Record plays a clip on a fresh
 * recording device with a fixed list of frame lengths and actions, so two runs can be compared
 * value by value. Other tests count open decoders, let the ring run dry, and pass frames between
 * two threads. The noise and counting signals make a read from the wrong place visible.
 */
#include "Engine/Audio/AudioStream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "Engine/Audio/AudioTest.h"
#include "Engine/Audio/PcmStreamData.h"
#include "Engine/Time/Time.h"

using Engine::AudioSource;

namespace {

// Deterministic noise in -0.9..0.9: neighbouring samples differ, so a read off by one frame shows.
std::vector<float> Noise(std::size_t count) {
    std::vector<float> out(count);
    std::uint32_t state = 12345;
    for (float& value : out) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every run and
        // platform.
        state = state * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly. Dividing by 2^24 gives 0 up to
        // but not including 1, then the shift by 0.5 and the scale bring it to -0.9..0.9.
        value = (static_cast<float>(state >> 8) / 16777216.0f - 0.5f) * 1.8f;
    }
    return out;
}

// A change made to the source just before the frame with this index, counted from 0 in the list of
// steps.
struct Action {
    int frame;
    std::function<void(AudioSource&)> act;
};

class AudioStream : public AudioTest {
protected:
    // The reference for the comparisons: the samples are interleaved, so the frame count is their
    // number divided by the channels.
    static Engine::AudioClip* MemoryClip(const std::vector<float>& samples, int channels, int frequency) {
        Engine::AudioClip* clip = Engine::AudioClip::Create("memory", static_cast<int>(samples.size()) / channels, channels, frequency);
        clip->SetData(samples, 0);
        return clip;
    }

    /// Plays `clip` on a fresh device for the frames of `steps` (seconds each), running each action
    /// before its frame, then removes the source; gives everything recorded.
    std::vector<float> Record(Engine::AudioClip* clip, bool loop, float pitch, const std::vector<double>& steps,
                              const std::vector<Action>& actions = {}) {
        auto device = std::make_unique<Engine::NullAudioDevice>(kRate, true);
        // Ownership moves to AudioSystem on the next line, so the plain pointer has to be taken
        // first to reach the recording later.
        null = device.get();
        Engine::AudioSystem::SetDevice(std::move(device));
        AudioSource* source = MakeSource(clip);
        source->loop = loop;
        source->pitch = pitch;
        source->Play();
        for (std::size_t frame = 0; frame < steps.size(); ++frame) {
            // Actions for the same frame run in the order of the list.
            for (const Action& a : actions)
                if (a.frame == static_cast<int>(frame)) a.act(*source);
            Frames(1, steps[frame]);
        }
        Engine::DestroyImmediate(source->sceneObject());
        // Two more frames let the fade-out after the removal be recorded as well.
        Frames(2);
        // Returned by value, because the next Record puts another device in place of this one.
        return null->recording().samples;
    }

    static std::vector<double> Even(int frames) { return std::vector<double>(static_cast<std::size_t>(frames), 1.0 / 60.0); }
};

// Exact equality, reporting the first value that differs.
void ExpectSame(const std::vector<float>& streamed, const std::vector<float>& memory, std::size_t from = 0,
                std::size_t to = SIZE_MAX) {
    // Equal sizes also keep the indexing below within both vectors. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_EQ(streamed.size(), memory.size());
    for (std::size_t i = from; i < std::min(to, memory.size()); ++i)
        ASSERT_EQ(streamed[i], memory[i]) << "first difference at output value " << i;
}

}  // namespace

TEST_F(AudioStream, StreamedPlaybackIsBitIdenticalToTheClipInMemory) {
    struct Case {
        const char* name;
        int channels, frequency;
        double seconds;
        bool loop;
        float pitch;
        int frames;
        std::vector<Action> actions;
    };
    // In the loop cases a 0.5 s clip lasts 30 frames. Turning looping off at 20 and on again at 25
    // happens before the end, so playback must still wrap; turning it off at 70 lets it finish at
    // 90. In the last case looping starts at 20, after decoding has already reached the end, so
    // the stream has to carry on from the clip's start.
    const std::vector<Case> cases = {
        {"mono to its end at another rate", 1, 44100, 1.2, false, 1.0f, 90, {}},
        {"stereo looping at an odd pitch", 2, 48000, 0.7, true, 1.37f, 200, {}},
        {"pause, resume, seeks, play again, stop",
         2,
         22050,
         3.0,
         false,
         1.0f,
         200,
         {{20, [](AudioSource& s) { s.Pause(); }},
          {40, [](AudioSource& s) { s.UnPause(); }},
          {50, [](AudioSource& s) { s.SetTime(2.5f); }},
          {70, [](AudioSource& s) { s.Play(); }},
          {100, [](AudioSource& s) { s.SetTimeSamples(10); }},
          {130, [](AudioSource& s) { s.Stop(); }},
          {150, [](AudioSource& s) { s.Play(); }}}},
        {"pitch and mute change while looping",
         1,
         32000,
         2.0,
         true,
         0.5f,
         200,
         {{30, [](AudioSource& s) { s.pitch = 2.5f; }},
          {60, [](AudioSource& s) { s.mute = true; }},
          {90, [](AudioSource& s) { s.mute = false; }},
          {120, [](AudioSource& s) { s.pitch = 1.0f; }}}},
        {"loop turned off and on again",
         1,
         48000,
         0.5,
         true,
         1.0f,
         150,
         {{20, [](AudioSource& s) { s.loop = false; }},
          {25, [](AudioSource& s) { s.loop = true; }},
          {70, [](AudioSource& s) { s.loop = false; }}}},
        {"loop turned on after the whole clip was decoded", 1, 48000, 0.5, false, 1.0f, 100,
         {{20, [](AudioSource& s) { s.loop = true; }}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast cuts to whole frames before multiplying by the channels, so the last frame is
        // complete.
        const std::vector<float> samples = Noise(static_cast<std::size_t>(c.seconds * c.frequency) * c.channels);
        Engine::AudioClip* streamedClip =
            Engine::AudioClip::CreateStreamed("streamed", std::make_shared<PcmStreamData>(samples, c.channels, c.frequency));
        const std::vector<float> memory = Record(MemoryClip(samples, c.channels, c.frequency), c.loop, c.pitch, Even(c.frames), c.actions);
        // Two silent recordings would also be equal, so the reference must be audible. This has to
        // come before the next Record, which replaces the device being measured.
        ASSERT_GT(Level(0, c.frames * kFramesPerStep), 0.1f) << "the clip is heard";
        const std::vector<float> streamed = Record(streamedClip, c.loop, c.pitch, Even(c.frames), c.actions);
        ExpectSame(streamed, memory);
    }
}

TEST_F(AudioStream, EveryVoiceDecodesItsOwnStreamAndFreesItOnceStopped) {
    auto data = std::make_shared<PcmStreamData>(Noise(3 * kRate), 1, kRate);
    Engine::AudioClip* clip = Engine::AudioClip::CreateStreamed("music", data);
    AudioSource* first = MakeSource(clip);
    AudioSource* second = MakeSource(clip);
    first->Play();
    second->Play();
    second->PlayOneShot(clip);
    Frames(1);
    // One decoder for each of the two Play calls and one for the one-shot, although they share a
    // single clip.
    EXPECT_EQ(data->openDecoders(), 3);
    first->Play();  // from the start: a new stream, the old one outlives what the mixer may still read
    Frames(1);
    EXPECT_EQ(data->openDecoders(), 4);
    first->Stop();
    second->Stop();
    // Just over a second, while the clip lasts three, so the streams are freed because they were
    // stopped and not because they ran out.
    Frames(70);
    EXPECT_EQ(data->openDecoders(), 0);
}

TEST_F(AudioStream, FramesNotDecodedInTimePlaySilenceAndPlaybackStaysInTime) {
    // One frame longer than the ring holds: the ring runs dry, then decoding catches up.
    Engine::Time::maximumDeltaTime = 4.0f;
    const std::vector<float> samples = Noise(6 * kRate);
    std::vector<double> steps(12, 1.0 / 60.0);
    // This one step asks for more sound than the ring holds, and the raised maximum delta time
    // above keeps it from being cut short.
    steps[0] = 3.0;
    const std::vector<float> memory = Record(MemoryClip(samples, 1, kRate), false, 1.0f, steps);
    const std::vector<float> streamed =
        Record(Engine::AudioClip::CreateStreamed("long", std::make_shared<PcmStreamData>(samples, 1, kRate)), false, 1.0f, steps);
    // Clip and output rates are equal, so ring frames and output frames match one to one; the
    // factors of 2 below turn frames into interleaved stereo values.
    const std::size_t ring = static_cast<std::size_t>(Engine::AudioStream::kRingSeconds * kRate);
    ExpectSame(streamed, memory, 0, 2 * (ring - 1));
    // From the end of the ring to the end of the 3 s step nothing was decoded in time, so the
    // output must be exact silence and not repeated old frames.
    for (std::size_t i = 2 * ring; i < 2 * 3 * kRate; ++i) ASSERT_EQ(streamed[i], 0.0f) << "output value " << i;
    const std::size_t lastFrames = 2 * 4 * kFramesPerStep;
    // Leaves out the two frames Record adds after removing the source. The four before them must
    // match the memory run again, which shows that late frames are skipped and not played with a
    // delay.
    const std::size_t end = memory.size() - 2 * 2 * kFramesPerStep;  // before the ramp out
    ExpectSame(streamed, memory, end - lastFrames, end);
}

TEST_F(AudioStream, RingHandsFramesToAnotherThreadInPlayOrder) {
    // Frame n of the clip holds n; a looping stream from frame 300 must read 300..999, 0..999, ...
    constexpr int kFrames = 1000;
    std::vector<float> samples(kFrames);
    for (int n = 0; n < kFrames; ++n) samples[static_cast<std::size_t>(n)] = static_cast<float>(n);
    PcmStreamData data(samples, 1, 100);  // a ring of 200 frames: it wraps many times
    // Starts at clip frame 300 with looping on. Stream positions count from 0 at that point and
    // keep rising across wraps, so position 700 is clip frame 0 again.
    Engine::AudioStream stream(data.Open(), kFrames, 1, 100, 300.0, true);
    constexpr std::int64_t kRead = 20000;
    // Holds the first position that gave a wrong frame; -1 means none did.
    std::atomic<std::int64_t> wrong{-1};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        for (std::int64_t k = 0; k < kRead; ++k) {
            // Null until the frame has been decoded, so the reader yields and asks again.
            const float* frame;
            while (!(frame = stream.Frame(k))) std::this_thread::yield();
            if (*frame != static_cast<float>((300 + k) % kFrames)) {
                wrong = k;
                break;
            }
            // Gives the place back for refilling, and so comes after the value has been compared.
            // With a ring of 200 frames and 20000 to read, the writer would run out of room
            // without it.
            stream.Release(k + 1);
        }
        // Reached after a mismatch as well, so the filling loop below ends in either case.
        done = true;
    });
    // This thread does the decoding while the other one reads. It offers to fill the whole ring
    // each time and yields so the reader can free more places.
    while (!done) {
        stream.Fill(stream.capacity());
        std::this_thread::yield();
    }
    // The reader uses the stream and the flags by reference, so it must finish before they go out
    // of scope.
    reader.join();
    EXPECT_EQ(wrong.load(), -1) << "stream frame " << wrong.load();
}
