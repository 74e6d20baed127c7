#pragma once
// The audio tests' fixture: the engine fixture with a recording null device at 48 kHz (800 output
// frames per 1/60 s frame), and helpers that make clips and sources.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Platform/Audio/NullAudioDevice.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Scene/Transform.h"

class AudioTest : public EngineTest {
protected:
    static constexpr int kRate = 48000;
    static constexpr int kFramesPerStep = 800;

    void SetUp() override {
        EngineTest::SetUp();
        auto device = std::make_unique<Engine::NullAudioDevice>(kRate, true);
        null = device.get();
        Engine::AudioSystem::SetDevice(std::move(device));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::AudioSystem::Reset();
        Engine::RenderAssets::Reset();
    }

    /// A mono clip of `frames` samples at `frequency`, every sample `level` (a flat clip makes
    /// gains readable straight off the output).
    static Engine::AudioClip* FlatClip(int frames, float level = 0.5f, int frequency = kRate, const std::string& name = "flat") {
        Engine::AudioClip* clip = Engine::AudioClip::Create(name, frames, 1, frequency);
        clip->SetData(std::vector<float>(static_cast<std::size_t>(frames), level), 0);
        return clip;
    }

    /// An enabled source on a new object at `position`, playOnAwake off.
    static Engine::AudioSource* MakeSource(Engine::AudioClip* clip, const Engine::Vector3& position = {}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Source");
        object->transform()->SetPosition(position);
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        return source;
    }

    /// Mean absolute left-channel level of the recording over output frames [from, from + count).
    float Level(long long from, long long count) const {
        const std::vector<float>& s = null->recording().samples;
        double sum = 0.0;
        for (long long i = from; i < from + count; ++i) sum += std::fabs(s.at(static_cast<std::size_t>(2 * i)));
        return static_cast<float>(sum / static_cast<double>(count));
    }

    Engine::NullAudioDevice* null = nullptr;
};
