#pragma once
// SoundManager: the one sound and music manager of a scene (a scene-placed Singleton, not kept
// across loads). It owns the named clips, the random groups, one player pool per sound group, the
// music source, the volume model and the saved volume settings; the rest of the system goes through
// its static operations without holding it.
//
// Volume model (fractions 0..1): the master level caps the sound and music levels (it does not
// multiply them); ExternalSoundVolume = soundVolume x externalSoundPercent caps every player, and
// ExternalMusicVolume = musicVolume x externalMusicPercent is the music's volume outside fades.
// Level getters give 0 while no manager exists. The levels are read from the preference store
// ("Qv_MasterVolume", "Qv_SoundVolume", "Qv_MusicVolume") when the manager is set up and written
// by SaveVolume and when it is destroyed.
//
// Every static operation finds the manager as instance() does (so a manager placed in a scene but
// not yet awake is found and set up), never logs when there is none, and then does nothing or
// returns nullptr / 0. Play volumes are absolute, capped at ExternalSoundVolume; a volume of exactly
// 0 stands for the full ExternalSoundVolume. An empty group name, or one that tableTemplate lacks,
// takes a player from the default pool.
//
// Fades run on toolkit-clock time counters bound to the manager, one per channel (music, sound
// percent): a new fade of a channel replaces the running one and drops its pending pause. A fade of
// 0 seconds or less sets its target at once. Outside sources (AddSource, PlaySound(source, percent))
// keep their own percent of ExternalSoundVolume and are set absolutely on every level change.
// Main thread only; the static events fire synchronously inside the setters.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "QvTools/Pool/BehaviourPool.h"
#include "QvTools/Sound/Core/SoundPlayer.h"
#include "QvTools/Tools/Time/QvTimeCountHandle.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace QvTool {

struct SoundParams;

/// A named random group of clip names.
struct RandomSound {
    std::string name;
    std::vector<std::string> sounds;

    /// A uniformly random name of `sounds`, drawn again while the group holds more than one name
    /// and the draw equals `previous`; "" for an empty group.
    std::string GetRandom(const std::string& previous = "") const;

    /// Fields "name", "sounds".
    static void Reflect(Engine::Reflector<RandomSound>& r);
};

/// One row of the sound-group table: the group's player template.
struct AduioTemplate {
    std::string groupName;
    /// Field "template".
    Engine::Ref<SoundPlayer> templatePlayer;

    static void Reflect(Engine::Reflector<AduioTemplate>& r);
};

struct TableAduioTemplate : DataTable<AduioTemplate> {};

/// The player pool of one sound group: the template is item 0, clones are its siblings.
class PoolSoundPlay : public BehaviourPool<SoundPlayer> {};

/// One entry of a navigation fade stack.
struct NavigateFadeData {
    float fadeTime = 0.0f;
    float percent = 1.0f;
    bool isPauseMusic = false;
};

/// A level callback: the new level.
using DelOnVolume = std::function<void(float)>;

class SoundManager : public Singleton<SoundManager> {
    ENGINE_TYPE(SoundManager, "QvTool.SoundManager", Singleton<SoundManager>)
public:
    /// The group of plays by name.
    static inline const std::string DefaultGroupName = "None";

    // SECTION editor fields
    float mMasterVolume = 1.0f;
    float mSoundVolume = 1.0f;
    float mMusicVolume = 0.5f;
    /// Start the first music clip (looping) when the manager is set up.
    bool playMusicOnAwake = false;
    /// The sound clips; a clip's name is its key.
    std::vector<Engine::Ref<Engine::AudioClip>> sounds;
    std::vector<Engine::Ref<Engine::AudioClip>> musics;
    std::vector<RandomSound> poolSounds;
    /// Template of the default pool; made as the child "SoundPlay" when empty.
    Engine::Ref<SoundPlayer> prbSoundTemplate;
    /// One player template per sound group; the first row of a group name wins.
    TableAduioTemplate tableTemplate;

    // SECTION run-time state
    /// The live players, in the order they were taken.
    std::vector<Engine::Ref<SoundPlayer>> existingAudios;
    /// The flat loops lowered by FadeVolumeWith2DLoop.
    std::vector<Engine::Ref<SoundPlayer>> fadeing2dLoopAudios;
    std::map<std::string, PoolSoundPlay> DictPool;
    PoolSoundPlay defaultPool;
    /// Navigation fade stacks; the last entry is the top.
    std::vector<NavigateFadeData> listNavigateMusicValue;
    std::vector<NavigateFadeData> listNavigateVolumeValue;

    // SECTION static state (shared, also while no manager exists)
    static inline Engine::Event<float> eventOnMasterVolume;
    static inline Engine::Event<float> eventOnSoundVolume;
    static inline Engine::Event<float> eventOnMusicVolume;
    /// Ducking factors, 1 at start, never saved; setting them changes no volume by itself.
    static inline float externalSoundPercent = 1.0f;
    static inline float externalMusicPercent = 1.0f;
    /// Outside sources whose volume follows the sound level.
    static inline std::vector<Engine::Ref<Engine::AudioSource>> ExistingSource;
    /// The cached listener.
    static inline Engine::Ref<Engine::AudioListener> mListener;

    /// The manager as instance() finds it, without the error line when there is none.
    static SoundManager* FindInstance();

    // SECTION levels
    /// Raw master level.
    static float masterVolume();
    /// Clamps to [0, 1]; nothing when equal or without a manager. Refreshes players and outside
    /// sources and the music, then raises the master, music and sound events (raw levels).
    static void SetMasterVolume(float value);
    /// min(raw music level, master).
    static float musicVolume();
    /// Clamps; nothing when equal to the raw level or without a manager; sets the music and
    /// raises eventOnMusicVolume.
    static void SetMusicVolume(float value);
    /// min(raw sound level, master).
    static float soundVolume();
    /// Clamps; nothing when equal to the raw level or without a manager; refreshes players and
    /// outside sources and raises eventOnSoundVolume.
    static void SetSoundVolume(float value);
    static float RealSoundVolume();
    static float RealMusicVolume();
    static float ExternalSoundVolume();
    static float ExternalMusicVolume();

    /// Writes the three raw levels (master, music, sound) to the preference store.
    static void SaveVolume();
    static void SaveMusicVolume();
    static void SaveSoundVolume();
    /// Every live player takes `curVolume`; every outside source is set to its percent x curVolume.
    static void RefreshSoundVolume(float curVolume, float preVolume);
    /// Sets the music source's volume; without a manager or music the info line "instance or music
    /// is null!!".
    static void RefreshMusicVolume(float curVolume);

    /// The main camera's listener, else the first one; cached. nullptr when there is none.
    static Engine::AudioListener* audioListener();
    /// The listener's world position; zero without one.
    static Engine::Vector3 AudioListenerPos();

    // SECTION sounds
    static SoundPlayer* PlaySound(const std::string& name, Engine::Transform* follow = nullptr, float volume = 0.0f,
                                  float time = 0.0f, float fadeIn = 0.0f, float fadeOut = 0.0f,
                                  const std::string& groupName = DefaultGroupName);
    /// The name form for literals (a literal would otherwise pick the random-flag form).
    static SoundPlayer* PlaySound(const char* name, Engine::Transform* follow = nullptr, float volume = 0.0f,
                                  float time = 0.0f, float fadeIn = 0.0f, float fadeOut = 0.0f,
                                  const std::string& groupName = DefaultGroupName) {
        return PlaySound(std::string(name), follow, volume, time, fadeIn, fadeOut, groupName);
    }
    static SoundPlayer* PlaySound(Engine::AudioClip* clip, Engine::Transform* follow = nullptr, float volume = 0.0f,
                                  float time = 0.0f, float fadeIn = 0.0f, float fadeOut = 0.0f,
                                  const std::string& groupName = DefaultGroupName);
    /// Volume = ExternalSoundVolume x volumePercent; a random group when `useRandomGroup`, else a
    /// clip; always in group "None".
    static SoundPlayer* PlaySound(bool useRandomGroup, const std::string& name, float volumePercent = 1.0f,
                                  Engine::Transform* follow = nullptr, float time = 0.0f, float fadeIn = 0.0f,
                                  float fadeOut = 0.0f);
    /// A looping description plays as PlayLoopSound at its RealVolume, any other by name with its
    /// activeTime.
    static SoundPlayer* PlaySound(const SoundParams& parms);
    /// When the source exists and the percent is not 0: volume ExternalSoundVolume x percent,
    /// registered (AddSource) with that percent, and started.
    static void PlaySound(Engine::AudioSource* source, float volumePercent);
    /// A random clip of the random group `name`, played by the clip form.
    static SoundPlayer* PlayRangeSound(const std::string& name, Engine::Transform* follow = nullptr,
                                       float volume = 0.0f, float time = 0.0f, float fadeIn = 0.0f,
                                       float fadeOut = 0.0f, const std::string& groupName = DefaultGroupName);
    static SoundPlayer* PlayRangeSound(const SoundParams& parms);
    /// A clip name plays in group "None" whatever `groupName` says; any other name plays as a random
    /// group in `groupName`.
    static SoundPlayer* PlaySoundCommon(const std::string& name, Engine::Transform* follow = nullptr,
                                        float volume = 0.0f, float time = 0.0f, float fadeIn = 0.0f,
                                        float fadeOut = 0.0f, const std::string& groupName = DefaultGroupName);
    static SoundPlayer* PlayLoopSound(const std::string& name, Engine::Transform* follow = nullptr,
                                      float volume = 0.0f, float fadeIn = 0.0f, float fadeOut = 0.0f,
                                      float pauseMin = 0.0f, float pauseMax = 0.0f,
                                      const std::string& groupName = DefaultGroupName);
    static SoundPlayer* PlayLoopSound(Engine::AudioClip* clip, Engine::Transform* follow = nullptr,
                                      float volume = 0.0f, float fadeIn = 0.0f, float fadeOut = 0.0f,
                                      float pauseMin = 0.0f, float pauseMax = 0.0f,
                                      const std::string& groupName = DefaultGroupName);
    /// nullptr also for a random group that poolSounds lacks.
    static SoundPlayer* PlayLoopRangeSound(const std::string& name, Engine::Transform* follow = nullptr,
                                           float volume = 0.0f, float fadeIn = 0.0f, float fadeOut = 0.0f,
                                           float pauseMin = 0.0f, float pauseMax = 0.0f,
                                           const std::string& groupName = DefaultGroupName);
    /// Stops every live player, pauses the music and plays the description; the music continues
    /// when that sound ends, or at once when no player results (then nullptr).
    static SoundPlayer* PlayAndPauseMusic(const SoundParams& parms);

    // SECTION control and queries
    /// Stops the first live player of that clip name, or all of them.
    static void StopSound(const std::string& name, bool isAll = false);
    /// Fades out the first live player of that clip name, or all of them; with `isAll` clear and
    /// none found, the warning "Don't found sound and fade out failed, the name is <name>".
    static void FadeOutSound(const std::string& name, float fadeOutTime, bool isAll = false);
    static SoundPlayer* GetCurrentSoundPlay(const std::string& name);
    /// A random clip of the random group, other than `previous` when the group holds more than one.
    static Engine::AudioClip* GetRangeClip(const std::string& name, const std::string& previous = "");
    /// A live player leaves the live list and is hidden in its group's pool.
    static void AddToGC(SoundPlayer* player);
    /// Registers an outside source once (percent = its volume / ExternalSoundVolume, at most 1) and
    /// lowers it to ExternalSoundVolume when it is louder.
    static void AddSource(Engine::AudioSource* source);
    static void RemoveSource(Engine::AudioSource* source);

    // SECTION ducking
    /// Every live flat loop not yet lowered fades to its own volume x percent over `time`.
    static void FadeVolumeWith2DLoop(float percent, float time);
    /// Every lowered player still a flat loop fades back to its own volume; the memory is cleared.
    static void FadeToSettingWith2DLoop(float time);
    /// externalSoundPercent = percent at once; the live players follow over `fadeTime`.
    static void FadeSoundVolume(float fadeTime, float percent);
    static void NavigateFadeSound(float fadeTime, float percent);
    /// Pops the sound stack and fades to the new top's percent (1 when empty); -1 takes the popped
    /// entry's time. An empty stack fades to 1.
    static void BackFadeSoundVolume(float fadeTime = -1.0f);

    // SECTION music
    /// A name that musics lacks logs "music is null  <name>" and changes nothing.
    static void PlayMusic(const std::string& name, bool isLoop = true);
    /// PlayMusic, then rises from 0 to the ExternalMusicVolume of that moment.
    static void FadeInMusic(const std::string& name, float fadeTime, bool isLoop = true);
    /// Continues a paused music, externalMusicPercent = 1, fades to musicVolume.
    static void FadeInMusic(float fadeTime);
    /// Nothing when `percent` equals externalMusicPercent; else fades the music to musicVolume x
    /// percent and, with `isPauseOnFade`, pauses it at the fade's end.
    static void FadeMusic(float fadeTime, float percent, bool isPauseOnFade = false);
    static void NavigateFadeMusic(float fadeTime, float percent, bool isPauseOnFade = false);
    /// Pops the music stack and fades to the new top's percent (1 when empty); continues the music
    /// when the popped entry paused it and the new top does not. An empty stack: FadeInMusic.
    static void BackFadeMusicVolume(float fadeTime = -1.0f);
    static void PauseMusic();
    /// Plays the music when it has a clip and is not playing (a paused one resumes).
    static void ContinueMusic();
    /// Stops the music and removes its clip.
    static void StopMusic();

    // SECTION instance operations
    /// The clip of that name; the warning "Don't found sound of name <name>" and nullptr otherwise.
    Engine::AudioClip* GetSound(const std::string& name);
    Engine::AudioClip* GetMusic(const std::string& name);
    /// A random clip of the first random group of that name; nullptr for an unknown group.
    Engine::AudioClip* GetRange(const std::string& name, const std::string& previous = "");
    /// The group's pool, or the default pool.
    PoolSoundPlay& GetPool(const std::string& groupName);
    /// The next player of the group's pool, activated and recorded live; nullptr with the warning
    /// " sound exceed limit count   " when the pool yields none.
    SoundPlayer* GetSoundPlay(const std::string& groupName);
    void StopAllAndPauseMusic();
    void PauseCurMusic();
    void ContinueCurMusic();
    void StopCurMusic();
    Engine::AudioSource* currentMusic() const { return music01.Get(); }
    /// Clip name to clip, built once; a duplicate name keeps its first clip and logs a warning.
    const std::map<std::string, Engine::Ref<Engine::AudioClip>>& DictSounds();
    void _AddToGC(SoundPlayer* player);
    void _FadeVolumeWith2DLoop(float percent, float time);
    void _FadeToSettingWith2DLoop(float time);

    /// Static state back to the start: factors 1, no outside sources, no listener, no handlers (tests).
    static void Reset();

    /// Fields "mMasterVolume", "mSoundVolume", "mMusicVolume", "playMusicOnAwake", "sounds",
    /// "musics", "poolSounds", "prbSoundTemplate", "tableTemplate".
    static void Reflect(Engine::Reflector<SoundManager>& r);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void LoadVolume();
    bool IsLive(const SoundPlayer* player) const;
    std::vector<SoundPlayer*> LivePlayers(const std::string& clipName) const;
    /// The live players of a clip (only the first unless `isAll`), held by Ref for a walk that changes them.
    std::vector<Engine::Ref<SoundPlayer>> DuePlayers(const std::string& clipName, bool isAll) const;
    /// Replaces the running fade of a channel.
    void StartMusicFade(float fadeTime, DelTimeCount report);
    void StartSoundFade(float fadeTime, DelTimeCount report);

    Engine::Ref<Engine::AudioSource> music01;
    std::map<std::string, Engine::Ref<Engine::AudioClip>> mDictSound;
    bool m_dictBuilt = false;
    QvTimeCountHandle m_musicFade;
    QvTimeCountHandle m_soundFade;

    /// Percent of ExternalSoundVolume per outside source, by voice id.
    static inline std::map<std::uint64_t, float> s_sourcePercent;
};

}  // namespace QvTool
