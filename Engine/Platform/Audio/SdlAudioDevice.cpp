#include "Engine/Platform/Audio/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "Engine/Audio/AudioMixer.h"

namespace Engine {
namespace {

// ALSA prints lines of its own to stderr for every device it fails to open; without a sound card
// they would bury the one line the caller logs. SDL loads the library itself at run time, so its
// error printer is silenced through the same library, for as long as this lives.
class QuietAlsa {
public:
    QuietAlsa() {
        m_library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!m_library) return;
        m_setHandler = reinterpret_cast<SetHandler>(dlsym(m_library, "snd_lib_error_set_handler"));
        if (m_setHandler) m_setHandler(&Silent);
    }
    ~QuietAlsa() {
        if (m_setHandler) m_setHandler(nullptr);  // ALSA's own printer again
        if (m_library) dlclose(m_library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}

    void* m_library = nullptr;
    SetHandler m_setHandler = nullptr;
};

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Stop(); }

bool SdlAudioDevice::Open(std::string& error) {
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return error = SDL_GetError(), false;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 11 ms at 48 kHz
    want.callback = [](void* self, Uint8* stream, int bytes) { Callback(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (m_device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_rate = have.freq;
    return true;
}

void SdlAudioDevice::Start(AudioMixer& mixer) {
    if (m_device == 0) return;
    m_mixer = &mixer;
    SDL_PauseAudioDevice(m_device, 0);
}

void SdlAudioDevice::Stop() {
    if (m_device == 0) return;
    // Closing waits for a callback in progress, so the mixer is free once this returns.
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_mixer = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    float* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (AudioMixer* mixer = device->m_mixer.load(std::memory_order_acquire)) mixer->Render(out, frames);
    else std::fill(out, out + 2 * frames, 0.0f);
}

}  // namespace Engine
