#pragma once
// Fixture of the sound tests: a toolkit fixture (QvToolsTest, or one derived from it) plus a fresh audio layer (no device: playback time
// still runs on the virtual clock, so clip ends are exact), a preference store in a temp folder,
// the sound manager's static state at start, and helpers that make clips and a manager.
//
// Clips are made at kRate samples a second, so a clip of whole frames ends exactly on a frame.

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/UI/Canvas.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Sound/Core/SoundManager.h"

template <class Base>
class SoundWorld : public Base {
protected:
    static constexpr int kRate = 6000;
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        Base::SetUp();
        Engine::AudioSystem::Reset();
        QvTool::SoundManager::Reset();
        static int serial = 0;
        prefsDir = std::filesystem::temp_directory_path() /
                   ("rulo-sound-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(prefsDir);
        std::filesystem::create_directories(prefsDir);
        Engine::PlayerPrefs::Open(PrefsPath());
    }
    void TearDown() override {
        // Scenes go first: the manager saves its levels when it is destroyed.
        Base::TearDown();
        Engine::Canvas::Reset();
        QvTool::SoundManager::Reset();
        Engine::AudioSystem::Reset();
        Engine::RenderAssets::Reset();
        Engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(prefsDir);
    }

    std::string PrefsPath() const { return (prefsDir / "prefs.sqlite3").string(); }

    /// A silent mono clip of `frames` frames of 1/60 s.
    static Engine::AudioClip* Clip(const std::string& name, int frames) {
        return Engine::AudioClip::Create(name, frames * kRate / 60, 1, kRate);
    }

    /// A manager on an object "SoundManager" whose fields `setUp` fills before it wakes.
    template <class F>
    static QvTool::SoundManager* MakeManager(F&& setUp) {
        Engine::SceneObject* object = Engine::SceneObject::Create("SoundManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<QvTool::SoundManager>();
        setUp(*manager);
        object->SetActive(true);
        return manager;
    }
    /// A manager with these sound clips.
    static QvTool::SoundManager* MakeManager(std::initializer_list<Engine::AudioClip*> clips = {}) {
        return MakeManager([&](QvTool::SoundManager& m) {
            for (Engine::AudioClip* clip : clips) m.sounds.emplace_back(clip);
        });
    }

    std::filesystem::path prefsDir;
};

using SoundTest = SoundWorld<QvToolsTest>;
