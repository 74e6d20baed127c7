#pragma once
// AudioSystem: ties the sources to the mixer and the device.
//
// Each frame, at the start (input phase): the voices of all sources are published (gain and pan
// computed against AudioListener::current()), the device renders the time the frame just advanced
// over, and every source moves on by the frame's unscaled delta. So a sound played during frame k
// (or between frames k and k + 1) is heard from frame k's time on. The voices are published again
// at the end of the frame (scene-load phase), so a threaded device hears changes a frame sooner.
// Without a device nothing is rendered, but playback time runs just the same.
//
// Each playing voice of a streamed clip gets its own AudioStream, made when the voice first plays,
// is played again or seeks (its serial changes). Every publish first decodes each
// stream ahead to kStreamAheadSeconds of device time beyond what the frame about to be rendered
// needs, so the mixer thread only reads. A stream the sources no longer play is freed on this thread
// once the mixer cannot read it any more. Main thread only.

#include <memory>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Math.h"

namespace Engine {

class AudioSource;

class AudioSystem {
public:
    /// Device time each stream is decoded ahead of the mixer, at every publish.
    static constexpr double kStreamAheadSeconds = 0.5;

    /// Adds the frame-phase handlers; a repeat call does nothing.
    static void Install();
    /// Replaces the device (the old one is stopped and freed) and builds a mixer for its rate.
    /// nullptr leaves no device.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    static AudioDevice* device();
    /// The mixer of the current device; nullptr without a device.
    static AudioMixer* mixer();

    /// Gains for a source at `sourcePos` heard by a listener at `listenerPos` whose right ear points
    /// along `listenerRight`: distance roll-off and equal-power pan, both blended by spatialBlend
    /// with the 2-D gain and panStereo. Volume and mute are not applied.
    static void SpatialGains(const AudioSource& source, const Vector3& sourcePos, const Vector3& listenerPos,
                             const Vector3& listenerRight, float& left, float& right);
    /// The voices the sources would publish now (with a device, streamed voices carry their streams).
    static std::vector<AudioVoice> CollectVoices();

    /// Drops the device; sources are left alone (they belong to their scenes).
    static void Reset();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static const std::vector<AudioSource*>& sources();
    static void BeginFrame();
    static void EndFrame();
    /// `renderSeconds`: device time the next render may cover before the following publish.
    static void Publish(double renderSeconds);
};

}  // namespace Engine
