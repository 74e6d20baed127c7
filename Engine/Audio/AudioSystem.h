#pragma once
// AudioSystem: ties the sources to the mixer and the device.
//
// Each frame, at the start (input phase): the voices of all sources are published (gain and pan
// computed against AudioListener::current()), the device renders the time the frame just advanced
// over, and every source moves on by the frame's unscaled delta. So a sound played during frame k
// (or between frames k and k + 1) is heard from frame k's time on. The voices are published again
// at the end of the frame (scene-load phase), so a threaded device hears changes a frame sooner.
// Without a device nothing is rendered, but playback time runs just the same. Main thread only.

#include <memory>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Math.h"

namespace Engine {

class AudioSource;

class AudioSystem {
public:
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
    /// The voices the sources would publish now.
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
    static void Publish();
};

}  // namespace Engine
