#pragma once
// SoundReference: a sound named by data, either a clip or (with `usePoolSound`) a random group of
// the sound manager. It always plays in the default group "None", flat unless a follow target is
// given, with no play time and no fades. Value type; main thread only.

#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Reflector.h"

namespace Engine {
class Transform;
}

namespace QvTool {

class SoundPlayer;

struct SoundReference {
    std::string soundName;
    bool usePoolSound = false;

    SoundReference() = default;
    SoundReference(std::string name, bool usePool) : soundName(std::move(name)), usePoolSound(usePool) {}

    /// True when the name is empty.
    bool IsNullOrEmpty() const { return soundName.empty(); }

    /// Plays at ExternalSoundVolume x `volumePercent` (0 stands for the full level) and returns
    /// the player; `finish`, when given, is added to the player's finish callback. nullptr (and no
    /// callback) for an empty name, a missing manager, clip or random group.
    SoundPlayer* Play(float volumePercent, Engine::Transform* follow, std::function<void()> finish) const;
    /// Play(1, nullptr, finish).
    SoundPlayer* Play(std::function<void()> finish = {}) const { return Play(1.0f, nullptr, std::move(finish)); }

    /// Fields "soundName", "usePoolSound".
    static void Reflect(Engine::Reflector<SoundReference>& r);
};

}  // namespace QvTool
