#include "Engine/Audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "Engine/Render/Camera.h"

namespace Engine {

namespace {

// Enabled listeners in the order they were enabled. Entries leave in OnDisable, which every
// destroy of a running behaviour goes through, so the pointers are always live.
std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

AudioListener* AudioListener::current() {
    auto& all = Enabled();
    if (all.empty()) return nullptr;
    if (Camera* camera = Camera::main()) {
        for (AudioListener* listener : all)
            if (listener->sceneObject() == camera->sceneObject()) return listener;
    }
    return all.front();
}

void AudioListener::OnEnable() { Enabled().push_back(this); }

void AudioListener::OnDisable() { std::erase(Enabled(), this); }

void AudioListener::Reflect(Reflector<AudioListener>&) {}

}  // namespace Engine
