/*
 * Answers static sound and music calls by finding the one manager and using its player pools, its
 * single music source and its three raw levels. A play turns a name into a clip, takes a player
 * through GetSoundPlay, which lists it in existingAudios, and starts it; _AddToGC takes it off the
 * list and back to its pool. What is heard is the smaller of raw and master level, times an
 * external percent moved by the ducking fades. Init has to run first, as it fills the pools and
 * music01. Without a manager, levels read 0 and plays return null.
 */
#include "QvTools/Sound/Core/SoundManager.h"

// Index: levels, sounds, control and queries, ducking, music, instance operations, lifecycle.

#include <algorithm>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Scene/FindObjects.h"
#include "QvTools/Sound/Core/SoundParams.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {
namespace {

// These keys hold the raw levels. The default keys of UISoundSwitch differ by an underscore
// (Qv_Master_Volume), so the level it remembers for a mute does not overwrite them.
const char* const kMasterKey = "Qv_MasterVolume";
const char* const kSoundKey = "Qv_SoundVolume";
const char* const kMusicKey = "Qv_MusicVolume";

// Replaces "{i}" with args[i].
std::string FormatText(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that contains its own mark
        // cannot keep the loop running forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

// An object made inactive, so that its components are set up before they wake.
Engine::SceneObject* MakeChild(const std::string& name, Engine::Transform* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    object->transform()->SetParent(parent, false);
    return object;
}

Engine::AudioSource* AddQuietSource(Engine::SceneObject* object) {
    auto* source = object->AddComponent<Engine::AudioSource>();
    // Init activates the music object after this; a source that plays on awake would then start by
    // itself.
    source->playOnAwake = false;
    return source;
}

}  // namespace

// SECTION value types

std::string RandomSound::GetRandom(const std::string& previous) const {
    if (sounds.empty()) return "";
    // A group whose every name is `previous` could never draw another.
    const bool other = std::any_of(sounds.begin(), sounds.end(), [&](const std::string& s) { return s != previous; });
    // With sounds a and b and previous a, a drawn a is thrown back until b comes. With a listed
    // twice and nothing else, `other` is false and a is returned.
    std::string pick = QvExtension::GetRandom(sounds);
    while (sounds.size() > 1 && other && pick == previous) pick = QvExtension::GetRandom(sounds);
    return pick;
}

void RandomSound::Reflect(Engine::Reflector<RandomSound>& r) {
    r.Field("name", &RandomSound::name).Field("sounds", &RandomSound::sounds);
}

void AduioTemplate::Reflect(Engine::Reflector<AduioTemplate>& r) {
    // The member cannot be called template, a C++ keyword, so the field name and the member name
    // differ.
    r.Field("groupName", &AduioTemplate::groupName).Field("template", &AduioTemplate::templatePlayer);
}

void SoundManager::Reflect(Engine::Reflector<SoundManager>& r) {
    r.Field("mMasterVolume", &SoundManager::mMasterVolume)
        .Field("mSoundVolume", &SoundManager::mSoundVolume)
        .Field("mMusicVolume", &SoundManager::mMusicVolume)
        .Field("playMusicOnAwake", &SoundManager::playMusicOnAwake)
        .Field("sounds", &SoundManager::sounds)
        .Field("musics", &SoundManager::musics)
        .Field("poolSounds", &SoundManager::poolSounds)
        .Field("prbSoundTemplate", &SoundManager::prbSoundTemplate)
        .Field("tableTemplate", &SoundManager::tableTemplate);
}

// Gives the manager or null. The static level and play calls go through here, so they can be made
// in a scene that has none.
SoundManager* SoundManager::FindInstance() {
    if (HasInstance()) return instance();
    // Searched first so that instance() never logs its missing-instance error from a sound call.
    if (!Engine::FindObjectOfType<SoundManager>()) return nullptr;
    return instance();
}

// SECTION levels

float SoundManager::masterVolume() {
    SoundManager* m = FindInstance();
    return m ? m->mMasterVolume : 0.0f;
}

float SoundManager::musicVolume() {
    SoundManager* m = FindInstance();
    // The master is a ceiling and not a factor: a raw 0.8 under a master of 0.5 reads 0.5, while a
    // raw 0.3 stays 0.3.
    return m ? std::min(m->mMusicVolume, m->mMasterVolume) : 0.0f;
}

float SoundManager::soundVolume() {
    SoundManager* m = FindInstance();
    return m ? std::min(m->mSoundVolume, m->mMasterVolume) : 0.0f;
}

float SoundManager::RealSoundVolume() {
    SoundManager* m = FindInstance();
    return m ? m->mSoundVolume : 0.0f;
}

float SoundManager::RealMusicVolume() {
    SoundManager* m = FindInstance();
    return m ? m->mMusicVolume : 0.0f;
}

// The duck is a factor on top of the cap: a capped 0.5 with a percent of 0.4 gives 0.2.
float SoundManager::ExternalSoundVolume() { return soundVolume() * externalSoundPercent; }

float SoundManager::ExternalMusicVolume() { return musicVolume() * externalMusicPercent; }

void SoundManager::SetMasterVolume(float value) {
    SoundManager* m = FindInstance();
    // Clamped before the comparison, so setting 1.5 at a level of 1 counts as unchanged and raises
    // no event.
    value = Engine::Mathf::Clamp01(value);
    if (!m || value == m->mMasterVolume) return;
    m->mMasterVolume = value;
    // A previous level of 0 tells RefreshSoundVolume not to work out shares, so a source it does
    // not know yet counts with a share of 1.
    RefreshSoundVolume(ExternalSoundVolume(), 0);
    if (m->music01) m->music01->volume = ExternalMusicVolume();
    eventOnMasterVolume.Invoke(value);
    // A new master can move the capped music and sound levels too, so their events follow. They
    // carry the raw level; a listener that shows the capped one has to read it itself, as
    // UISoundSlider does.
    eventOnMusicVolume.Invoke(RealMusicVolume());
    eventOnSoundVolume.Invoke(RealSoundVolume());
}

void SoundManager::SetMusicVolume(float value) {
    SoundManager* m = FindInstance();
    value = Engine::Mathf::Clamp01(value);
    if (!m || value == m->mMusicVolume) return;
    m->mMusicVolume = value;
    if (m->music01) m->music01->volume = ExternalMusicVolume();
    eventOnMusicVolume.Invoke(value);
}

void SoundManager::SetSoundVolume(float value) {
    SoundManager* m = FindInstance();
    value = Engine::Mathf::Clamp01(value);
    if (!m || value == m->mSoundVolume) return;
    // Must be read before the raw level changes, because it is the level that sources from outside
    // were set for.
    const float previous = soundVolume();
    m->mSoundVolume = value;
    RefreshSoundVolume(ExternalSoundVolume(), previous);
    eventOnSoundVolume.Invoke(value);
}

void SoundManager::SaveVolume() {
    SoundManager* m = FindInstance();
    if (!m) return;
    // Raw levels are stored, so a low master does not shrink the saved sound and music levels.
    Engine::PlayerPrefs::SetFloat(kMasterKey, m->mMasterVolume);
    Engine::PlayerPrefs::SetFloat(kMusicKey, m->mMusicVolume);
    Engine::PlayerPrefs::SetFloat(kSoundKey, m->mSoundVolume);
}

void SoundManager::SaveMusicVolume() {
    if (SoundManager* m = FindInstance()) Engine::PlayerPrefs::SetFloat(kMusicKey, m->mMusicVolume);
}

void SoundManager::SaveSoundVolume() {
    if (SoundManager* m = FindInstance()) Engine::PlayerPrefs::SetFloat(kSoundKey, m->mSoundVolume);
}

void SoundManager::LoadVolume() {
    // The field's current value is the default, so a level that was never saved keeps what the
    // component was set up with. Writing the fields directly raises no event.
    mSoundVolume = Engine::PlayerPrefs::GetFloat(kSoundKey, mSoundVolume);
    mMusicVolume = Engine::PlayerPrefs::GetFloat(kMusicKey, mMusicVolume);
    mMasterVolume = Engine::PlayerPrefs::GetFloat(kMasterKey, mMasterVolume);
}

void SoundManager::RefreshSoundVolume(float curVolume, float preVolume) {
    SoundManager* m = FindInstance();
    if (!m) return;
    // Walks a copy, so that a player leaving existingAudios during the call cannot break the loop.
    for (const Engine::Ref<SoundPlayer>& ref : std::vector(m->existingAudios))
        if (SoundPlayer* player = ref.Get()) player->OnMainVolume(curVolume);
    // Sources destroyed elsewhere leave empty Refs. They are dropped first, which lets the loop
    // below use the pointer without a check.
    std::erase_if(ExistingSource, [](const Engine::Ref<Engine::AudioSource>& s) { return !s; });
    for (const Engine::Ref<Engine::AudioSource>& ref : ExistingSource) {
        Engine::AudioSource* source = ref.Get();
        // Shares are kept by voice id, and a known one is left alone. A new source at 0.3, set for
        // a previous level of 0.6, gets 0.5.
        auto [it, added] = s_sourcePercent.try_emplace(source->voiceId(), 1.0f);
        // A source put into the list from outside gets its share from the level it was set for.
        if (added && preVolume != 0) it->second = std::min(1.0f, source->volume / preVolume);
        // Computed from the share and not from the current volume, so a level of 0 loses nothing:
        // a share of 0.5 gives 0 now and 0.4 when the level returns to 0.8.
        source->volume = it->second * curVolume;
    }
}

void SoundManager::RefreshMusicVolume(float curVolume) {
    SoundManager* m = FindInstance();
    if (!m || !m->music01) {
        Engine::Debug::Log("instance or music is null!!");
        return;
    }
    // Takes the finished volume with any duck already in it, so the percent must not be applied
    // here again.
    m->music01->volume = curVolume;
}

Engine::AudioListener* SoundManager::audioListener() {
    // The kept Ref turns empty when its listener is destroyed, and the next call then looks up the
    // current one.
    if (!mListener) mListener = Engine::AudioListener::current();
    return mListener.Get();
}

Engine::Vector3 SoundManager::AudioListenerPos() {
    Engine::AudioListener* listener = audioListener();
    return listener ? listener->transform()->position() : Engine::Vector3::zero();
}

// SECTION sounds

SoundPlayer* SoundManager::PlaySound(const std::string& name, Engine::Transform* follow, float volume, float time,
                                     float fadeIn, float fadeOut, const std::string& groupName) {
    if (name.empty()) return nullptr;
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    return PlaySound(m->GetSound(name), follow, volume, time, fadeIn, fadeOut, groupName);
}

SoundPlayer* SoundManager::PlaySound(Engine::AudioClip* clip, Engine::Transform* follow, float volume, float time,
                                     float fadeIn, float fadeOut, const std::string& groupName) {
    SoundManager* m = FindInstance();
    if (!m || !clip) return nullptr;
    SoundPlayer* player = m->GetSoundPlay(groupName);
    if (!player) return nullptr;
    player->Play(clip, volume, follow, time, fadeIn, fadeOut);
    // The player may have been handed back while it was starting. Returning it then would give the
    // caller a player that the pool can lend to someone else.
    return m->IsLive(player) ? player : nullptr;
}

SoundPlayer* SoundManager::PlaySound(bool useRandomGroup, const std::string& name, float volumePercent,
                                     Engine::Transform* follow, float time, float fadeIn, float fadeOut) {
    if (!FindInstance()) return nullptr;
    // Cap, duck and the caller's percent multiply: a sound level of 0.8, ducked to 0.5 and played
    // at 0.5, gives 0.2.
    const float volume = ExternalSoundVolume() * volumePercent;
    return useRandomGroup ? PlayRangeSound(name, follow, volume, time, fadeIn, fadeOut, DefaultGroupName)
                          : PlaySound(name, follow, volume, time, fadeIn, fadeOut, DefaultGroupName);
}

SoundPlayer* SoundManager::PlaySound(const SoundParams& parms) {
    // A loop takes no play time, so activeTime matters to the branch below alone; the loopDistance
    // pair goes in as pauseMin and pauseMax.
    if (parms.soundIsLoop)
        return PlayLoopSound(parms.soundName, parms.follow.Get(), parms.RealVolume(), parms.fadeInTime,
                             parms.fadeOutTime, parms.loopDistanceMin, parms.loopDistanceMax, parms.groupName);
    return PlaySound(parms.soundName, parms.follow.Get(), parms.RealVolume(), parms.activeTime, parms.fadeInTime,
                     parms.fadeOutTime, parms.groupName);
}

void SoundManager::PlaySound(Engine::AudioSource* source, float volumePercent) {
    // A percent of 0 does not start the source at all, so it is not listed either.
    if (!source || volumePercent == 0 || !FindInstance()) return;
    source->volume = ExternalSoundVolume() * volumePercent;
    AddSource(source);
    // Overwrites the share AddSource worked out, which is 1 when the level is 0. With a percent of
    // 0.5 started at level 0, a later level of 0.8 then gives 0.4 and not 0.8.
    s_sourcePercent[source->voiceId()] = volumePercent;
    source->Play();
}

SoundPlayer* SoundManager::PlayRangeSound(const std::string& name, Engine::Transform* follow, float volume,
                                          float time, float fadeIn, float fadeOut, const std::string& groupName) {
    if (name.empty()) return nullptr;
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    // An unknown group gives a null clip, which the clip overload turns into a null player.
    return PlaySound(m->GetRange(name), follow, volume, time, fadeIn, fadeOut, groupName);
}

SoundPlayer* SoundManager::PlayRangeSound(const SoundParams& parms) {
    if (parms.soundIsLoop)
        return PlayLoopRangeSound(parms.soundName, parms.follow.Get(), parms.RealVolume(), parms.fadeInTime,
                                  parms.fadeOutTime, parms.loopDistanceMin, parms.loopDistanceMax, parms.groupName);
    return PlayRangeSound(parms.soundName, parms.follow.Get(), parms.RealVolume(), parms.activeTime,
                          parms.fadeInTime, parms.fadeOutTime, parms.groupName);
}

SoundPlayer* SoundManager::PlaySoundCommon(const std::string& name, Engine::Transform* follow, float volume,
                                           float time, float fadeIn, float fadeOut, const std::string& groupName) {
    if (name.empty()) return nullptr;
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    // A clip name wins over a random group of the same name. Asking the dictionary first also
    // avoids the warning GetSound would log for a name that is a group.
    if (m->DictSounds().contains(name))
        return PlaySound(name, follow, volume, time, fadeIn, fadeOut, DefaultGroupName);
    return PlayRangeSound(name, follow, volume, time, fadeIn, fadeOut, groupName);
}

SoundPlayer* SoundManager::PlayLoopSound(const std::string& name, Engine::Transform* follow, float volume,
                                         float fadeIn, float fadeOut, float pauseMin, float pauseMax,
                                         const std::string& groupName) {
    if (name.empty()) return nullptr;
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    return PlayLoopSound(m->GetSound(name), follow, volume, fadeIn, fadeOut, pauseMin, pauseMax, groupName);
}

SoundPlayer* SoundManager::PlayLoopSound(Engine::AudioClip* clip, Engine::Transform* follow, float volume,
                                         float fadeIn, float fadeOut, float pauseMin, float pauseMax,
                                         const std::string& groupName) {
    SoundManager* m = FindInstance();
    if (!m || !clip) return nullptr;
    SoundPlayer* player = m->GetSoundPlay(groupName);
    if (!player) return nullptr;
    player->PlayLoop(clip, volume, follow, fadeIn, fadeOut, pauseMin, pauseMax);
    return m->IsLive(player) ? player : nullptr;
}

SoundPlayer* SoundManager::PlayLoopRangeSound(const std::string& name, Engine::Transform* follow, float volume,
                                              float fadeIn, float fadeOut, float pauseMin, float pauseMax,
                                              const std::string& groupName) {
    if (name.empty()) return nullptr;
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    SoundPlayer* player = m->GetSoundPlay(groupName);
    if (!player) return nullptr;
    // The player gets the group name instead of a clip, so drawing from the group is left to it.
    player->PlayLoopRange(name, volume, follow, fadeIn, fadeOut, pauseMin, pauseMax);
    // An unknown group has already disabled the player and handed it back.
    return m->IsLive(player) ? player : nullptr;
}

SoundPlayer* SoundManager::PlayAndPauseMusic(const SoundParams& parms) {
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    // Has to come before PlaySound, since it stops the listed players and would stop the new one
    // too.
    m->StopAllAndPauseMusic();
    SoundPlayer* player = PlaySound(parms);
    if (!player) {
        // With no player there is no finish event to wait for, so the music is resumed here.
        m->ContinueCurMusic();
        return nullptr;
    }
    player->eventFinish.Add(m, &SoundManager::ContinueCurMusic);
    return player;
}

// SECTION control and queries

std::vector<SoundPlayer*> SoundManager::LivePlayers(const std::string& clipName) const {
    // Keeps the order of existingAudios, to which GetSoundPlay appends, so the front is the live
    // player taken earliest. StopSound and FadeOutSound without isAll act on that one.
    std::vector<SoundPlayer*> found;
    for (const Engine::Ref<SoundPlayer>& ref : existingAudios)
        if (SoundPlayer* player = ref.Get(); player && player->SoundName() == clipName) found.push_back(player);
    return found;
}

bool SoundManager::IsLive(const SoundPlayer* player) const {
    // Compares addresses and does not touch the player, so a stale pointer can be asked about. A
    // null one would match an emptied Ref, so callers rule out null first.
    return std::any_of(existingAudios.begin(), existingAudios.end(),
                       [player](const Engine::Ref<SoundPlayer>& ref) { return ref.Get() == player; });
}

std::vector<Engine::Ref<SoundPlayer>> SoundManager::DuePlayers(const std::string& clipName, bool isAll) const {
    // Refs: stopping or fading one player may hand others back or destroy them.
    std::vector<Engine::Ref<SoundPlayer>> due;
    for (SoundPlayer* player : LivePlayers(clipName)) {
        due.emplace_back(player);
        if (!isAll) break;
    }
    return due;
}

void SoundManager::StopSound(const std::string& name, bool isAll) {
    SoundManager* m = FindInstance();
    if (!m) return;
    for (const Engine::Ref<SoundPlayer>& ref : m->DuePlayers(name, isAll))
        if (ref) ref->Stop();
}

void SoundManager::FadeOutSound(const std::string& name, float fadeOutTime, bool isAll) {
    SoundManager* m = FindInstance();
    if (!m) return;
    const std::vector<Engine::Ref<SoundPlayer>> due = m->DuePlayers(name, isAll);
    // Finding nothing is normal when all matches are asked for; the warning is for a caller who
    // expected one.
    if (due.empty() && !isAll) {
        Engine::Debug::LogWarning("Don't found sound and fade out failed, the name is " + name);
        return;
    }
    for (const Engine::Ref<SoundPlayer>& ref : due)
        if (ref) ref->FadeOut(fadeOutTime);
}

SoundPlayer* SoundManager::GetCurrentSoundPlay(const std::string& name) {
    SoundManager* m = FindInstance();
    if (!m) return nullptr;
    const std::vector<SoundPlayer*> found = m->LivePlayers(name);
    // With several players on the same clip this is the one taken earliest.
    return found.empty() ? nullptr : found.front();
}

Engine::AudioClip* SoundManager::GetRangeClip(const std::string& name, const std::string& previous) {
    SoundManager* m = FindInstance();
    return m ? m->GetRange(name, previous) : nullptr;
}

void SoundManager::AddToGC(SoundPlayer* player) {
    if (SoundManager* m = FindInstance()) m->_AddToGC(player);
}

void SoundManager::AddSource(Engine::AudioSource* source) {
    if (!source || !FindInstance()) return;
    const Engine::Ref<Engine::AudioSource> ref(source);
    // A source is listed once, however often it is added.
    if (std::find(ExistingSource.begin(), ExistingSource.end(), ref) == ExistingSource.end())
        ExistingSource.push_back(ref);
    const float level = ExternalSoundVolume();
    // A volume of 0.3 at a level of 0.6 is kept as a share of 0.5, and a louder one counts as 1.
    // At level 0 there is nothing to divide by, so 1 is taken. A source already known keeps its
    // share.
    s_sourcePercent.try_emplace(source->voiceId(), level > 0 ? std::min(1.0f, source->volume / level) : 1.0f);
    if (source->volume > level) source->volume = level;
}

void SoundManager::RemoveSource(Engine::AudioSource* source) {
    if (!source) return;
    const Engine::Ref<Engine::AudioSource> ref(source);
    std::erase(ExistingSource, ref);
    // The share has to go with the source; otherwise a later AddSource would find the old one and
    // keep it.
    s_sourcePercent.erase(source->voiceId());
}

// SECTION ducking

void SoundManager::FadeVolumeWith2DLoop(float percent, float time) {
    if (SoundManager* m = FindInstance()) m->_FadeVolumeWith2DLoop(percent, time);
}

void SoundManager::FadeToSettingWith2DLoop(float time) {
    if (SoundManager* m = FindInstance()) m->_FadeToSettingWith2DLoop(time);
}

void SoundManager::_FadeVolumeWith2DLoop(float percent, float time) {
    for (const Engine::Ref<SoundPlayer>& ref : std::vector(existingAudios)) {
        SoundPlayer* player = ref.Get();
        if (!player || !player->Is2DLoop()) continue;
        // A loop already ducked is skipped, so a second call neither fades it again nor lists it
        // twice.
        if (std::find(fadeing2dLoopAudios.begin(), fadeing2dLoopAudios.end(), ref) != fadeing2dLoopAudios.end())
            continue;
        player->FadeToPercent(percent, time);
        fadeing2dLoopAudios.push_back(ref);
    }
}

void SoundManager::_FadeToSettingWith2DLoop(float time) {
    // Is2DLoop is asked again because a listed player may by now be used for another kind of
    // sound, which must keep its own volume.
    for (const Engine::Ref<SoundPlayer>& ref : std::vector(fadeing2dLoopAudios))
        if (SoundPlayer* player = ref.Get(); player && player->Is2DLoop()) player->FadeToSetting(time);
    fadeing2dLoopAudios.clear();
}

void SoundManager::StartSoundFade(float fadeTime, DelTimeCount report) {
    // At most one sound fade runs at a time; two counts would overwrite each other's volume on
    // every report. Music has its own handle, so the two kinds can fade side by side.
    m_soundFade.DestroyThis();
    m_soundFade = _StaticQvTimeCount::DoQvTimeCount(this, fadeTime, std::move(report), false, true);
}

void SoundManager::StartMusicFade(float fadeTime, DelTimeCount report) {
    m_musicFade.DestroyThis();
    m_musicFade = _StaticQvTimeCount::DoQvTimeCount(this, fadeTime, std::move(report), false, true);
}

void SoundManager::FadeSoundVolume(float fadeTime, float percent) {
    SoundManager* m = FindInstance();
    if (!m || percent == externalSoundPercent) return;
    const float from = externalSoundPercent;
    // Set to the target at once, so sounds started during the fade already use it and a repeated
    // call with the same percent returns early.
    externalSoundPercent = percent;
    m->StartSoundFade(fadeTime, [from, percent](float cur, float sum) {
        // Half way from 1 to 0.4 the percent is 0.7, which at a sound level of 0.8 gives 0.56. The
        // sound level is read on each report, so moving it during the fade takes effect. A total
        // of 0 goes straight to the end value and avoids a division by 0.
        const float level = sum <= 0 ? ExternalSoundVolume()
                                     : (from + Engine::Mathf::Clamp01(cur / sum) * (percent - from)) * soundVolume();
        RefreshSoundVolume(level, soundVolume());
    });
}

void SoundManager::NavigateFadeSound(float fadeTime, float percent) {
    SoundManager* m = FindInstance();
    if (!m) return;
    // The pause flag matters to music alone and stays false here.
    m->listNavigateVolumeValue.push_back({fadeTime, percent, false});
    FadeSoundVolume(fadeTime, percent);
}

void SoundManager::BackFadeSoundVolume(float fadeTime) {
    SoundManager* m = FindInstance();
    if (!m) return;
    std::vector<NavigateFadeData>& stack = m->listNavigateVolumeValue;
    if (stack.empty()) {
        FadeSoundVolume(fadeTime, 1);
        return;
    }
    const NavigateFadeData removed = stack.back();
    stack.pop_back();
    // The entry below decides the new percent: with 0.5 and then 0.2 pushed, the first call back
    // fades to 0.5 and the second to 1.
    const float percent = stack.empty() ? 1.0f : stack.back().percent;
    // A fadeTime of -1 means the time the removed entry was pushed with.
    FadeSoundVolume(fadeTime == -1 ? removed.fadeTime : fadeTime, percent);
}

// SECTION music

void SoundManager::PlayMusic(const std::string& name, bool isLoop) {
    SoundManager* m = FindInstance();
    if (!m || !m->music01) return;
    Engine::AudioClip* clip = m->GetMusic(name);
    // Checked before anything is changed, so an unknown name leaves the current track playing as
    // it was.
    if (!clip) {
        Engine::Debug::LogError("music is null  " + name);
        return;
    }
    // The new track starts at the full level: a fade still running towards a duck would fight it.
    m->m_musicFade.DestroyThis();
    externalMusicPercent = 1;
    Engine::AudioSource* music = m->music01.Get();
    music->clip = clip;
    music->loop = isLoop;
    music->Play();
    // Reads the level after the percent was put back to 1, so this is the capped music level
    // without a duck.
    music->volume = ExternalMusicVolume();
    music->sceneObject()->name = "Music(" + clip->name + ")";
}

void SoundManager::FadeInMusic(const std::string& name, float fadeTime, bool isLoop) {
    SoundManager* m = FindInstance();
    if (!m || !m->music01) return;
    PlayMusic(name, isLoop);
    // PlayMusic sets the full level, so silence has to be set after it; otherwise the track would
    // be heard at full until the first report.
    m->music01->volume = 0;
    const float target = ExternalMusicVolume();
    m->StartMusicFade(fadeTime, [target](float cur, float sum) {
        RefreshMusicVolume(sum <= 0 ? target : Engine::Mathf::Clamp01(cur / sum) * target);
    });
}

void SoundManager::FadeInMusic(float fadeTime) {
    SoundManager* m = FindInstance();
    if (!m || !m->music01) return;
    // A duck may have paused the track, and raising the volume of a paused source would not be
    // heard.
    if (m->music01->isPaused()) m->music01->UnPause();
    externalMusicPercent = 1;
    // Starts from the volume heard now, so there is no jump: from 0.2 to a target of 0.8, half the
    // time gives 0.5.
    const float start = m->music01->volume;
    const float target = musicVolume();
    m->StartMusicFade(fadeTime, [start, target](float cur, float sum) {
        RefreshMusicVolume(sum <= 0 ? target : start + Engine::Mathf::Clamp01(cur / sum) * (target - start));
    });
}

void SoundManager::FadeMusic(float fadeTime, float percent, bool isPauseOnFade) {
    SoundManager* m = FindInstance();
    if (!m || !m->music01 || percent == externalMusicPercent) return;
    // The target comes from the level and not from the present volume, so ducks do not pile up: at
    // a music level of 0.8, a percent of 0.5 aims at 0.4 even if an earlier duck is still in
    // force.
    const float target = musicVolume() * percent;
    const float start = m->music01->volume;
    externalMusicPercent = percent;
    m->StartMusicFade(fadeTime, [start, target, isPauseOnFade](float cur, float sum) {
        RefreshMusicVolume(sum <= 0 ? target : start + Engine::Mathf::Clamp01(cur / sum) * (target - start));
        // The pause waits for the last report, when the volume has arrived. A fade replaced before
        // that is destroyed and so does not pause.
        if (cur == sum && isPauseOnFade) PauseMusic();
    });
}

void SoundManager::NavigateFadeMusic(float fadeTime, float percent, bool isPauseOnFade) {
    SoundManager* m = FindInstance();
    if (!m) return;
    // Pushed even when FadeMusic then finds nothing to change, so every call needs its own
    // BackFadeMusicVolume.
    m->listNavigateMusicValue.push_back({fadeTime, percent, isPauseOnFade});
    FadeMusic(fadeTime, percent, isPauseOnFade);
}

void SoundManager::BackFadeMusicVolume(float fadeTime) {
    SoundManager* m = FindInstance();
    if (!m) return;
    std::vector<NavigateFadeData>& stack = m->listNavigateMusicValue;
    if (stack.empty()) {
        // With nothing pushed, this brings the music to its full level and also resumes it if it
        // was paused.
        FadeInMusic(fadeTime);
        return;
    }
    const NavigateFadeData removed = stack.back();
    stack.pop_back();
    const float percent = stack.empty() ? 1.0f : stack.back().percent;
    // The music resumes only when the entry now on top does not want it paused: with two pausing
    // entries the first call back leaves it paused and the second resumes it. This stands apart
    // from the fade, because FadeMusic returns early when the percent does not change.
    if (removed.isPauseMusic && (stack.empty() || !stack.back().isPauseMusic)) ContinueMusic();
    FadeMusic(fadeTime == -1 ? removed.fadeTime : fadeTime, percent, false);
}

void SoundManager::PauseMusic() {
    if (SoundManager* m = FindInstance()) m->PauseCurMusic();
}

void SoundManager::ContinueMusic() {
    if (SoundManager* m = FindInstance()) m->ContinueCurMusic();
}

void SoundManager::StopMusic() {
    if (SoundManager* m = FindInstance()) m->StopCurMusic();
}

// SECTION instance operations

const std::map<std::string, Engine::Ref<Engine::AudioClip>>& SoundManager::DictSounds() {
    // Built on first use and then kept, so clips added to `sounds` later are not found by name.
    if (m_dictBuilt) return mDictSound;
    m_dictBuilt = true;
    std::map<std::string, int> firstIndex;
    for (int i = 0; i < static_cast<int>(sounds.size()); ++i) {
        Engine::AudioClip* clip = sounds[static_cast<std::size_t>(i)].Get();
        if (!clip) continue;
        // The first clip of a name wins. For the names a, b, a the third is logged as index 2
        // against 0 and left out. Empty slots are skipped but still count in the index, so it
        // matches the position in `sounds`.
        auto [it, added] = firstIndex.try_emplace(clip->name, i);
        if (!added) {
            Engine::Debug::LogWarning(FormatText("Has some name bwteen sounds: {0} current index {1} - has index {2}",
                                                 {clip->name, std::to_string(i), std::to_string(it->second)}),
                                      this);
            continue;
        }
        mDictSound.emplace(clip->name, clip);
    }
    return mDictSound;
}

Engine::AudioClip* SoundManager::GetSound(const std::string& name) {
    const auto& dict = DictSounds();
    auto it = dict.find(name);
    // The second test covers a clip that was listed but is gone by now.
    if (it == dict.end() || !it->second) {
        Engine::Debug::LogWarning("Don't found sound of name " + name, this);
        return nullptr;
    }
    return it->second.Get();
}

Engine::AudioClip* SoundManager::GetMusic(const std::string& name) {
    // The first track of that name is taken; a miss is silent here and logged by PlayMusic.
    for (const Engine::Ref<Engine::AudioClip>& clip : musics)
        if (clip && clip->name == name) return clip.Get();
    return nullptr;
}

Engine::AudioClip* SoundManager::GetRange(const std::string& name, const std::string& previous) {
    for (const RandomSound& group : poolSounds) {
        if (group.name != name) continue;
        const std::string pick = group.GetRandom(previous);
        // The first group with the name decides, even when it is empty, and later ones of the same
        // name are not tried.
        return pick.empty() ? nullptr : GetSound(pick);
    }
    return nullptr;
}

PoolSoundPlay& SoundManager::GetPool(const std::string& groupName) {
    auto it = DictPool.find(groupName);
    // Groups without a pool of their own share the default one. Borrowing and handing back both
    // come through here, so a player returns to the pool it came from as long as DictPool and its
    // groupName stay the same.
    return it == DictPool.end() ? defaultPool : it->second;
}

SoundPlayer* SoundManager::GetSoundPlay(const std::string& groupName) {
    SoundPlayer* player = GetPool(groupName).GetNextItem(true);
    if (!player) {
        Engine::Debug::LogWarning(" sound exceed limit count   ", this);
        return nullptr;
    }
    // Kept on the player because _AddToGC needs it to find the pool again.
    player->groupName = groupName;
    existingAudios.emplace_back(player);
    return player;
}

void SoundManager::_AddToGC(SoundPlayer* player) {
    // Makes handing back repeatable: a player that is no longer listed is ignored, so it cannot
    // enter the pool twice.
    if (!player || !IsLive(player)) return;
    // Taken off the list before it is hidden, so a call that comes back here while hiding finds it
    // no longer live.
    std::erase(existingAudios, Engine::Ref<SoundPlayer>(player));
    GetPool(player->groupName).HideItem(player);
}

void SoundManager::StopAllAndPauseMusic() {
    // Walks a copy, because a stopped player may be handed back, which erases it from
    // existingAudios.
    for (const Engine::Ref<SoundPlayer>& ref : std::vector(existingAudios))
        if (ref) ref->Stop();
    PauseCurMusic();
}

void SoundManager::PauseCurMusic() {
    if (music01) music01->Pause();
}

void SoundManager::ContinueCurMusic() {
    Engine::AudioSource* music = music01.Get();
    if (!music || !music->clip || music->isPlaying()) return;
    // A paused track goes on where it was, while one that ended or never started begins from the
    // start. A playing one was left alone above.
    if (music->isPaused()) music->UnPause();
    else music->Play();
}

void SoundManager::StopCurMusic() {
    if (!music01) return;
    music01->Stop();
    // ContinueCurMusic does nothing without a clip, so a finishing sound or a popped duck cannot
    // bring a stopped track back.
    music01->clip = nullptr;
}

// SECTION lifecycle

void SoundManager::Init() {
    // Comes first, because PlayMusic at the end already reads the levels.
    LoadVolume();
    // Without an assigned template a plain inactive player is built, so the default pool does not
    // start without an item.
    if (!prbSoundTemplate) {
        Engine::SceneObject* object = MakeChild("SoundPlay", transform());
        AddQuietSource(object);
        prbSoundTemplate = object->AddComponent<SoundPlayer>();
    }
    defaultPool.item01 = prbSoundTemplate;
    for (int i = 0; i < tableTemplate.Count(); ++i) {
        const AduioTemplate row = tableTemplate[i];
        // Without this test the assignment below would replace the first row's player with the
        // later one.
        if (DictPool.contains(row.groupName)) {
            Engine::Debug::LogWarning("SoundManager: the sound group " + row.groupName +
                                          " is listed twice in tableTemplate; the first row is used",
                                      this);
            continue;
        }
        DictPool[row.groupName].item01 = row.templatePlayer;
    }
    Engine::SceneObject* music = MakeChild("Music", transform());
    music01 = AddQuietSource(music);
    music->SetActive(true);
    // Kept last, since PlayMusic gives up without music01. An empty first slot starts nothing.
    if (playMusicOnAwake && !musics.empty() && musics.front()) PlayMusic(musics.front()->name, true);
}

void SoundManager::OnDestroy() {
    // A second manager that switched itself off must not reset the first one's state.
    if (!HasInstance() || instance() != this) return;
    ExistingSource.clear();
    s_sourcePercent.clear();
    // Saves the levels even if no control did so; the test above has made sure that they are this
    // manager's own.
    SaveVolume();
    // The percents are static and outlive the object, so a duck still in force would otherwise
    // lower the next manager's sound.
    externalSoundPercent = 1;
    externalMusicPercent = 1;
}

void SoundManager::Reset() {
    // Unlike OnDestroy, this also drops the listeners of the three level events, so whoever still
    // needs them has to join again.
    eventOnMasterVolume.Clear();
    eventOnSoundVolume.Clear();
    eventOnMusicVolume.Clear();
    externalSoundPercent = 1;
    externalMusicPercent = 1;
    ExistingSource.clear();
    s_sourcePercent.clear();
    mListener.Reset();
}

}  // namespace QvTool
