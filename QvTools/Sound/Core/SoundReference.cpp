/*
 * Turns a sound name held as data into a running player: Play lets usePoolSound choose between the
 * manager's random-group call and its single-clip call, then hooks the caller's callback onto the
 * player it gets back.
 */
#include "QvTools/Sound/Core/SoundReference.h"

#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/Core/SoundPlayer.h"

namespace QvTool {

SoundPlayer* SoundReference::Play(float volumePercent, Engine::Transform* follow, std::function<void()> finish) const {
    if (IsNullOrEmpty()) return nullptr;
    const float volume = SoundManager::ExternalSoundVolume() * volumePercent;
    const std::string& group = SoundManager::DefaultGroupName;
    SoundPlayer* player = usePoolSound ? SoundManager::PlayRangeSound(soundName, follow, volume, 0, 0, 0, group)
                                       : SoundManager::PlaySound(soundName, follow, volume, 0, 0, 0, group);
    // Handlers already on the event stay, and without a player the callback is dropped uncalled.
    if (player && finish) player->eventFinish += std::move(finish);
    return player;
}

void SoundReference::Reflect(Engine::Reflector<SoundReference>& r) {
    r.Field("soundName", &SoundReference::soundName).Field("usePoolSound", &SoundReference::usePoolSound);
}

}  // namespace QvTool
