/*
 * Mixes the latest published voices into stereo blocks. Publish and TakeLatest trade slot indexes
 * through m_middle, so writer and reader never hold the same slot. Render merges the newest list
 * into m_active, adds up each voice, drops those that have faded out and limits the sum. m_active
 * carries cursors and gains from block to block and belongs to the rendering thread.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// m_middle packs a slot index (0 to 2) into the low two bits and the fresh flag into the next, so
// one atomic exchange hands over both.
constexpr int kFresh = 4;
constexpr int kIndexMask = 3;

// Stops exactly on the target, which the comparisons with 0.0f in MixVoice and Render depend on.
float Approach(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

// Moves a cursor that ran past the clip's end back in (counting the laps) or ends the voice.
void Wrap(double& cursor, std::int64_t& laps, bool& finished, double length, bool loop) {
    if (cursor < length) return;
    if (loop) {
        // With length 100, a cursor of 250.5 adds 2 laps and becomes 50.5.
        laps += static_cast<std::int64_t>(cursor / length);
        cursor = std::fmod(cursor, length);
    } else {
        finished = true;
    }
}

// Hands the frames a streamed voice has passed back to its ring.
void ReleasePlayed(const AudioVoice& v, double cursor, std::int64_t laps, bool finished) {
    if (!v.stream) return;
    // Converts the clip cursor to frames since the stream's start: in a 100-frame clip started at
    // 30, cursor 10 on lap 1 gives 10 - 30 + 100 = 80. A finished voice releases everything.
    const std::int64_t at = static_cast<std::int64_t>(cursor) - v.stream->startFrame() + laps * v.frames;
    v.stream->Release(finished ? std::numeric_limits<std::int64_t>::max() : at);
}

}  // namespace

// At 48000 Hz the ramp lasts 240 frames, so the step is 1/240. m_outputRate must stay declared
// before m_rampStep, which is computed from it.
AudioMixer::AudioMixer(int outputRate)
    : m_outputRate(outputRate > 0 ? outputRate : 48000),
      m_rampStep(static_cast<float>(1.0 / (kRampSeconds * m_outputRate))) {}

void AudioMixer::Publish(const std::vector<AudioVoice>& voices) {
    m_slots[m_back] = voices;
    // At first back is 0 and middle 1: publishing stores 0 | 4 and takes slot 1 to fill next. If
    // the reader skipped a list, its slot comes back here and is overwritten, so only the newest
    // list counts.
    m_back = m_middle.exchange(m_back | kFresh, std::memory_order_acq_rel) & kIndexMask;
}

float AudioMixer::SoftLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    const float room = 1.0f - kLimiterKnee;
    // Dividing by room gives the curve slope 1 at the knee, so it joins the linear part without a
    // kink. An input of 1.0 comes out near 0.952.
    const float y = kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room);
    return x < 0.0f ? -y : y;
}

void AudioMixer::TakeLatest() {
    if (!(m_middle.load(std::memory_order_acquire) & kFresh)) return;
    // The index goes back without the fresh bit, so the same list is not taken twice.
    m_front = m_middle.exchange(m_front, std::memory_order_acq_rel) & kIndexMask;
    for (ActiveVoice& a : m_active) a.listed = false;
    // Lists keep the sources' order from frame to frame, so the search usually hits at once.
    std::size_t hint = 0;
    for (const AudioVoice& v : m_slots[m_front]) {
        ActiveVoice* found = nullptr;
        for (std::size_t n = 0; n < m_active.size() && !found; ++n) {
            ActiveVoice& a = m_active[(hint + n) % m_active.size()];
            if (a.voice.id == v.id) {
                found = &a;
                hint = (hint + n + 1) % m_active.size();
            }
        }
        if (!found) {
            // Enters at zero gain, so MixVoice ramps it up from silence.
            m_active.push_back({v, 0.0, 0, 0.0f, 0.0f, true, false});
            Restart(m_active.back(), v);
            continue;
        }
        // Compared before the old voice is overwritten. Without a change the cursor runs on and
        // the published position is ignored; a restart keeps the gains, so only the position
        // jumps.
        if (found->voice.serial != v.serial || found->voice.stream != v.stream) Restart(*found, v);
        found->voice = v;
        found->listed = true;
    }
}

void AudioMixer::Restart(ActiveVoice& a, const AudioVoice& v) {
    a.cursor = v.stream ? v.stream->startPosition() : v.position;
    a.laps = 0;
    a.finished = false;
}

void AudioMixer::MixVoice(ActiveVoice& a, float* out, int frames) {
    const AudioVoice& v = a.voice;
    AudioStream* stream = v.stream.get();
    // The buffer must hold frames x channels values, or the reads below would run past its end.
    const bool readable = v.frames > 0 && (stream || (v.data && v.data->size() >= static_cast<std::size_t>(v.frames) * v.channels));
    if (!readable) {
        a.finished = true;
        a.gainLeft = a.gainRight = 0.0f;
        return;
    }
    const float* data = stream ? nullptr : v.data->data();
    const bool audible = a.listed && !v.paused;
    const float targetLeft = audible ? v.gainLeft : 0.0f;
    const float targetRight = audible ? v.gainRight : 0.0f;
    const double step = v.rate / m_outputRate;
    const double length = v.frames;
    const bool stereo = v.channels == 2;
    const int channels = stereo ? 2 : 1;
    for (int i = 0; i < frames && !a.finished; ++i) {
        a.gainLeft = Approach(a.gainLeft, targetLeft, m_rampStep);
        a.gainRight = Approach(a.gainRight, targetRight, m_rampStep);
        if (a.gainLeft == 0.0f && a.gainRight == 0.0f && targetLeft == 0.0f && targetRight == 0.0f) {
            // Silent: a paused voice holds its place, a muted one keeps time with its source.
            if (!a.listed || v.paused) return;
            // Skips the rest of the block in one go: with 512 frames and i = 100 the cursor moves
            // 412 steps, perhaps over several laps.
            a.cursor += step * (frames - i);
            Wrap(a.cursor, a.laps, a.finished, length, v.loop);
            break;
        }
        const int i0 = static_cast<int>(a.cursor);
        const float frac = static_cast<float>(a.cursor - i0);
        int i1 = i0 + 1;
        // On the last frame a looping voice blends towards frame 0, while a one-shot holds its
        // last value.
        if (i1 >= v.frames) i1 = v.loop ? 0 : i0;
        const float* f0;
        const float* f1;
        if (stream) {
            // Stream frames count on across loops, so the neighbour is k0 + 1 even where i1 has
            // wrapped to 0.
            const std::int64_t k0 = i0 - stream->startFrame() + a.laps * v.frames;
            f0 = stream->Frame(k0);
            f1 = i1 == i0 ? f0 : stream->Frame(k0 + 1);
        } else {
            f0 = data + channels * i0;
            f1 = data + channels * i1;
        }
        float left = 0.0f, right = 0.0f;
        if (f0 && f1) {
            // A cursor of 10.25 gives three quarters of frame 10 and one quarter of frame 11.
            left = f0[0] + (f1[0] - f0[0]) * frac;
            right = stereo ? f0[1] + (f1[1] - f0[1]) * frac : left;
        }
        out[2 * i] += left * a.gainLeft;
        out[2 * i + 1] += right * a.gainRight;
        a.cursor += step;
        Wrap(a.cursor, a.laps, a.finished, length, v.loop);
    }
    ReleasePlayed(v, a.cursor, a.laps, a.finished);
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    TakeLatest();
    for (ActiveVoice& a : m_active) MixVoice(a, out, frames);
    // A finished voice stays while it is listed; otherwise the next list would seem to bring a new
    // voice and start it again.
    std::erase_if(m_active, [](const ActiveVoice& a) {
        const bool silent = a.gainLeft == 0.0f && a.gainRight == 0.0f;
        return !a.listed && (silent || a.finished);
    });
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftLimit(out[i]);
    m_framesRendered.fetch_add(frames, std::memory_order_relaxed);
}

}  // namespace Engine
