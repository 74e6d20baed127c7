/*
 * Turns the state of the registered sources into voices and hands them to the mixer that the
 * device renders from. BeginFrame publishes, renders and then advances the sources; EndFrame
 * publishes once more. Both go through Publish, which collects the voices, retires unused streams,
 * decodes the others ahead and refreshes the references that outlive a voice. All of it shares the
 * one State returned by S(), which is touched without locks and so belongs to the main thread.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

// A buffer the mixer may still read stays referenced here this long after it was last published,
// so the device thread never frees clip memory.
constexpr double kKeepAliveSeconds = 1.0;

struct StreamEntry {
    std::shared_ptr<AudioStream> stream;
    std::uint32_t serial = 0;
    const AudioStreamData* data = nullptr;
    bool seen = false;
};

// Sources are raw pointers that this state does not own, so one must be unregistered before it is
// destroyed. The keepAlive map is keyed by buffer address and stores the unscaled time of the last
// refresh.
struct State {
    std::vector<AudioSource*> sources;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<AudioMixer> mixer;
    std::map<std::uint64_t, StreamEntry> streams;  ///< by voice id
    std::map<const void*, std::pair<std::shared_ptr<const void>, double>> keepAlive;
};

State& S() {
    static State state;
    return state;
}

void KeepAlive(std::shared_ptr<const void> held) {
    // The key is taken before `held` is moved from. A buffer already in the map just gets a new
    // time, and a null pointer is ignored.
    const void* key = held.get();
    if (key) S().keepAlive[key] = {std::move(held), Time::unscaledTimeAsDouble};
}

// The voice's stream, a new one when the voice (re)started or seeked.
std::shared_ptr<AudioStream> StreamFor(const AudioClip& clip, std::uint64_t id, std::uint32_t serial, double position, bool loop) {
    StreamEntry& entry = S().streams[id];
    const AudioStreamData* data = clip.streamData().get();
    if (!entry.stream || entry.serial != serial || entry.data != data) {
        // The mixer may still hold the replaced stream from the last published list, so it is
        // parked in keepAlive before the entry lets go of it.
        KeepAlive(entry.stream);
        entry.stream = std::make_shared<AudioStream>(data->Open(), clip.samples(), clip.channels(), clip.frequency(), position, loop);
        entry.serial = serial;
        entry.data = data;
    }
    // Passed on at each publish, so toggling loop on a playing source reaches its existing stream
    // without a restart.
    entry.stream->SetLoop(loop);
    entry.seen = true;
    return entry.stream;
}

// With minDistance 1 and maxDistance 500, logarithmic mode gives 1/4 = 0.25 at distance 4 and
// stays at 1/500 = 0.002 from 500 on, while linear mode falls evenly from 1 to 0. The lower bound
// on minDistance keeps the divisions away from zero, and raising maxDistance to it keeps the range
// from being inverted.
float Rolloff(const AudioSource& source, float distance) {
    const float minDistance = std::max(source.minDistance, 1e-3f);
    const float maxDistance = std::max(source.maxDistance, minDistance);
    if (distance <= minDistance) return 1.0f;
    if (source.rolloffMode == AudioRolloffMode::Linear) {
        if (distance >= maxDistance) return 0.0f;
        return (maxDistance - distance) / (maxDistance - minDistance);
    }
    return minDistance / std::min(distance, maxDistance);
}

void AddVoice(std::vector<AudioVoice>& out, const AudioClip& clip, std::uint64_t id, std::uint32_t serial, double position,
              double speed, bool loop, bool paused, float gain, float left, float right) {
    AudioVoice v;
    v.id = id;
    v.serial = serial;
    v.data = clip.data();
    // Without a mixer no stream is opened, so collecting voices with no device decodes nothing.
    if (clip.streamed() && S().mixer) v.stream = StreamFor(clip, id, serial, position, loop);
    v.channels = clip.channels();
    v.frames = clip.samples();
    v.frequency = clip.frequency();
    v.position = position;
    v.rate = clip.frequency() * speed;
    v.loop = loop;
    v.paused = paused;
    v.gainLeft = gain * left;
    v.gainRight = gain * right;
    out.push_back(std::move(v));
}

}  // namespace

void AudioSystem::Install() {
    // The static's initializer runs once, which is what keeps a second call from adding the
    // handlers again.
    static const bool installed = [] {
        FrameLoop::AddPhaseHandler(FramePhase::Input, BeginFrame);
        FrameLoop::AddPhaseHandler(FramePhase::SceneLoads, EndFrame);
        return true;
    }();
    (void)installed;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    State& s = S();
    // The device was started with a reference to the mixer, so it is stopped and destroyed before
    // the mixer is.
    if (s.device) s.device->Stop();
    s.device.reset();
    s.mixer.reset();
    s.streams.clear();  // a new mixer starts every voice afresh
    if (!device) return;
    s.mixer = std::make_unique<AudioMixer>(device->sampleRate());
    s.device = std::move(device);
    s.device->Start(*s.mixer);
}

AudioDevice* AudioSystem::device() { return S().device.get(); }

AudioMixer* AudioSystem::mixer() { return S().mixer.get(); }

void AudioSystem::SpatialGains(const AudioSource& source, const Vector3& sourcePos, const Vector3& listenerPos,
                               const Vector3& listenerRight, float& left, float& right) {
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    float gain = 1.0f;
    float pan = std::clamp(source.panStereo, -1.0f, 1.0f);
    if (blend > 0.0f) {
        const Vector3 offset = sourcePos - listenerPos;
        const float distance = offset.magnitude();
        // Almost on top of the listener the offset has no usable direction, so the pan is centred
        // rather than divided by a tiny distance.
        const float pan3d = distance > 1e-5f ? std::clamp(Vector3::Dot(offset, listenerRight.normalized()) / distance, -1.0f, 1.0f) : 0.0f;
        // Blends from full gain towards the roll-off: a roll-off of 0.25 at blend 0.5 gives 1 -
        // 0.75 x 0.5 = 0.625.
        gain = 1.0f + (Rolloff(source, distance) - 1.0f) * blend;
        pan += (pan3d - pan) * blend;
    }
    // The centre keeps full gain on both sides; towards a side the far one falls by the
    // equal-power law (the near one would rise above 1 and is held there).
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    // Pan 0 gives an angle of 45 degrees, where sqrt(2) x cos is 1, so the sides meet without a
    // step. At pan 0.5 the left side is about 0.54, and at pan 1 it is 0.
    left = gain * (pan > 0.0f ? std::sqrt(2.0f) * std::cos(angle) : 1.0f);
    right = gain * (pan < 0.0f ? std::sqrt(2.0f) * std::sin(angle) : 1.0f);
}

std::vector<AudioVoice> AudioSystem::CollectVoices() {
    std::vector<AudioVoice> voices;
    AudioListener* listener = AudioListener::current();
    for (AudioSource* source : S().sources) {
        if (source->m_state == AudioSource::State::Stopped) continue;
        const bool paused = source->m_state == AudioSource::State::Paused;
        const Vector3 at = source->transform()->position();
        // With no listener the ear sits at the source, so distance is 0: full gain, and panStereo
        // fades out as spatialBlend rises.
        const Vector3 ear = listener ? listener->transform()->position() : at;
        const Vector3 rightEar = listener ? listener->transform()->right() : Vector3::right();
        float left = 1.0f, right = 1.0f;
        SpatialGains(*source, at, ear, rightEar, left, right);
        const float gain = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f);
        const double speed = std::max(source->pitch, 0.0f);
        // Comparing with `clip` drops the voice as soon as the clip is swapped, even if the source
        // has not yet been stopped.
        if (source->m_clipActive && source->m_playing && source->m_playing == source->clip)
            AddVoice(voices, *source->m_playing, source->m_voiceId, source->m_serial, source->m_position, speed, source->loop,
                     paused, gain, left, right);
        // One-shots have their own voice ids and a constant serial, so the mixer takes their
        // position only when the voice is new. They share the source's pitch, gains and pause but
        // do not loop.
        for (const AudioSource::OneShot& shot : source->m_oneShots)
            if (shot.clip)
                AddVoice(voices, *shot.clip, shot.voiceId, 0, shot.position, speed, false, paused,
                         gain * std::max(shot.volumeScale, 0.0f), left, right);
    }
    return voices;
}

void AudioSystem::Reset() {
    // Dropping the device first means its mixer is gone before the kept buffers are released.
    SetDevice(nullptr);
    S().keepAlive.clear();
}

void AudioSystem::Register(AudioSource* source) {
    auto& all = S().sources;
    // A source listed twice would have its voices published twice.
    if (std::find(all.begin(), all.end(), source) == all.end()) all.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(S().sources, source); }

const std::vector<AudioSource*>& AudioSystem::sources() { return S().sources; }

void AudioSystem::BeginFrame() {
    const double dt = Time::unscaledDeltaTime;
    if (S().device) {
        // Again here, so that what changed between frames (tests, boot code) is heard from now.
        Publish(dt);
        S().device->Advance(dt);
    }
    // Advancing comes last because the device renders the span that starts at the positions just
    // published.
    AudioSource::AdvanceAll(dt);
}

void AudioSystem::EndFrame() { Publish(Time::unscaledDeltaTime); }

void AudioSystem::Publish(double renderSeconds) {
    State& s = S();
    if (!s.mixer) return;
    // Mark and sweep: the flags are cleared here, StreamFor sets them while voices are collected,
    // and the streams left unmarked are retired below.
    for (auto& [id, entry] : s.streams) entry.seen = false;
    std::vector<AudioVoice> voices = CollectVoices();
    std::erase_if(s.streams, [](auto& item) {
        if (item.second.seen) return false;
        KeepAlive(std::move(item.second.stream));
        return true;
    });
    const double ahead = kStreamAheadSeconds + std::max(renderSeconds, 0.0);
    for (const AudioVoice& v : voices) {
        if (v.stream) {
            // The rate turns device seconds into clip frames. With renderSeconds 0.5, ahead is 1
            // second, so a 44100 Hz clip at pitch 1 asks for 44102 frames; Fill caps larger
            // requests at the ring size.
            v.stream->Fill(static_cast<int>(std::ceil(ahead * v.rate)) + 2);
            KeepAlive(v.stream);
        } else {
            KeepAlive(v.data);
        }
    }
    const double now = Time::unscaledTimeAsDouble;
    std::erase_if(s.keepAlive, [now](const auto& entry) { return now - entry.second.second > kKeepAliveSeconds; });
    s.mixer->Publish(voices);
}

}  // namespace Engine
