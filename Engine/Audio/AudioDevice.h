#pragma once
// AudioDevice: where mixed sound goes. AudioSystem owns one (or none: playback time still runs and
// nothing is heard). Implementations live in Engine/Platform/Audio: the SDL device renders on its
// own thread at its own pace; the null device renders on the main thread exactly the frames of
// each frame's virtual time and may record them. Main thread only, except what a device's own
// thread does inside it.

namespace Engine {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    /// The output rate the mixer must be built for.
    virtual int sampleRate() const = 0;
    /// Starts rendering from `mixer`, which outlives the device's use of it (until Stop).
    virtual void Start(AudioMixer& mixer) = 0;
    /// Called at the start of each frame with the frame's unscaled delta, after voices of the
    /// previous frame were published. The null device renders here; a threaded one does nothing.
    virtual void Advance(double seconds) { (void)seconds; }
    /// Stops using the mixer; a repeat call does nothing.
    virtual void Stop() = 0;
};

}  // namespace Engine
