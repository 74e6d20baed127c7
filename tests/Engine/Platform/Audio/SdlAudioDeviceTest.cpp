#include "Engine/Platform/Audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/Audio/AudioMixer.h"

// SDL's dummy audio driver: a real device thread pulling blocks, with no sound card.
TEST(SdlAudioDevice, DeviceThreadPullsFromTheMixerUntilStopped) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Engine::SdlAudioDevice device;
    std::string error;
    if (!device.Open(error)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
        GTEST_SKIP() << "SDL's dummy audio driver is not available: " << error;
    }
    EXPECT_GT(device.sampleRate(), 0);
    Engine::AudioMixer mixer(device.sampleRate());
    device.Start(mixer);
    // Waits for the device thread, however slow the machine; it is not a measure of speed.
    for (int i = 0; i < 500 && mixer.framesRendered() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device.Stop();
    EXPECT_GT(mixer.framesRendered(), 0);
    const long long after = mixer.framesRendered();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(mixer.framesRendered(), after) << "nothing renders once stopped";
    device.Stop();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
}

// Without a sound card ALSA would print its own lines; the caller's one line is the whole report.
TEST(SdlAudioDevice, FailedOpenPrintsNothingOfItsOwn) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    Engine::SdlAudioDevice device;
    std::string error;
    testing::internal::CaptureStderr();
    const bool opened = device.Open(error);
    const std::string printed = testing::internal::GetCapturedStderr();
    device.Stop();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
    if (opened) GTEST_SKIP() << "a sound card answered";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(printed, "");
}
