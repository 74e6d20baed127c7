/*
 * Drives the sound manager through its static calls and checks levels and their events, saving,
 * music fades and pauses, sound ducking, player pools, loops and clip lookup. A test builds a
 * manager, usually with a callback that fills its lists, starts music or sounds, steps frames at
 * sixty to the second and reads back volumes and live players. The music volume is the level times
 * an outside share: at level 0.5 a share of 0.2 gives 0.1. Many expected numbers below follow from
 * that product.
 */
#include "QvTools/Sound/Core/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/Sound/Core/SoundParams.h"
#include "QvTools/Sound/SoundTest.h"

using Engine::Debug::ScopedCapture;
using Engine::LogType;
using QvTool::SoundManager;
using QvTool::SoundPlayer;

class SoundManagerTest : public SoundTest {
protected:
    /// A manager with the sounds "a" (1 s), "b" and "c" and the looping music "theme", playing.
    SoundManager* MusicManager() {
        SoundManager* m = MakeManager([](SoundManager& m) {
            for (const char* name : {"a", "b", "c"}) m.sounds.emplace_back(Clip(name, 60));
            m.musics.emplace_back(Clip("theme", 600));
        });
        SoundManager::PlayMusic("theme");
        return m;
    }
    // Looks the manager up anew on each call, so it stays right when a test replaces its manager,
    // but one must be alive.
    static Engine::AudioSource* Music() { return SoundManager::FindInstance()->currentMusic(); }
    // Rounding, not truncating, keeps a float product just below a whole number from losing a
    // frame.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    /// Seconds(s) and one frame more: a counter sums float frame times and may need that frame to
    /// reach its total.
    static void Past(float s) { Frames(static_cast<int>(std::lround(s * 60)) + 1); }
};

TEST_F(SoundManagerTest, MasterCapsLevelsAndEventsCarryRawLevels) {
    MakeManager([](SoundManager& m) { m.mSoundVolume = 0.8f; });
    std::vector<std::pair<std::string, float>> events;
    SoundManager::eventOnMasterVolume += [&](float v) { events.emplace_back("master", v); };
    SoundManager::eventOnMusicVolume += [&](float v) { events.emplace_back("music", v); };
    SoundManager::eventOnSoundVolume += [&](float v) { events.emplace_back("sound", v); };

    SoundManager::SetMasterVolume(0.5f);
    // The master is a cap, not a factor: raw 0.8 under a master of 0.5 reads 0.5, where a product
    // would give 0.4. Raising the master again uncovers the untouched 0.8.
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume(), 0.5f);
    SoundManager::SetMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.8f);
    // A master change also raises the music and sound events, in this order, even though their raw
    // levels have not changed. The sound event carries 0.8 while soundVolume() reads 0.5.
    const std::vector<std::pair<std::string, float>> expected = {{"master", 0.5f}, {"music", 0.5f}, {"sound", 0.8f},
                                                                 {"master", 1.0f}, {"music", 0.5f}, {"sound", 0.8f}};
    EXPECT_EQ(events, expected);
}

TEST_F(SoundManagerTest, SettersClampAndStayQuietOnTheSameValue) {
    MakeManager();
    int raised = 0;
    SoundManager::eventOnSoundVolume += [&](float) { ++raised; };
    struct Case {
        float set, stored;
        // A running total over the cases, not a count for this one alone.
        int raisedAfter;
    };
    // The cases build on each other from a level of 1. Setting 1 is silent; -0.2 clamps to 0 and
    // raises the first event; 0 equals the clamped value and is silent; 1.3 clamps to 1 and raises
    // the second.
    for (const Case c : {Case{1.0f, 1.0f, 0}, Case{-0.2f, 0.0f, 1}, Case{0.0f, 0.0f, 1}, Case{1.3f, 1.0f, 2}}) {
        SoundManager::SetSoundVolume(c.set);
        EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), c.stored) << c.set;
        EXPECT_EQ(raised, c.raisedAfter) << c.set;
    }
}

TEST_F(SoundManagerTest, SavedLevelsSurviveARestart) {
    SoundManager* first = MakeManager();
    // Three different values, so a level saved or loaded under another one's key would show.
    SoundManager::SetMasterVolume(0.9f);
    SoundManager::SetSoundVolume(0.3f);
    SoundManager::SetMusicVolume(0.7f);
    // Destroying the manager saves; closing the store writes the file a new run reads.
    Engine::DestroyImmediate(first->sceneObject());
    ASSERT_TRUE(Engine::PlayerPrefs::Close());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(PrefsPath()));
    // No level can be -1, so a missing key fails the check instead of passing as a fallback.
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_MasterVolume", -1), 0.9f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_SoundVolume", -1), 0.3f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Qv_MusicVolume", -1), 0.7f);

    MakeManager();
    EXPECT_FLOAT_EQ(SoundManager::masterVolume(), 0.9f);
    EXPECT_FLOAT_EQ(SoundManager::RealSoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::RealMusicVolume(), 0.7f);
}

TEST_F(SoundManagerTest, WithoutAManagerCallsDoNothingAndLogNothing) {
    ScopedCapture log;
    EXPECT_EQ(SoundManager::PlaySound("a"), nullptr);
    EXPECT_EQ(SoundManager::PlaySound(true, "group"), nullptr);
    EXPECT_EQ(SoundManager::PlayLoopRangeSound("group"), nullptr);
    SoundManager::SetSoundVolume(0.2f);
    SoundManager::NavigateFadeMusic(1, 0.5f, true);
    SoundManager::StopSound("a", true);
    // Without a manager the getters answer 0 rather than the full level of 1.
    EXPECT_EQ(SoundManager::soundVolume(), 0.0f);
    EXPECT_EQ(SoundManager::ExternalMusicVolume(), 0.0f);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(SoundManagerTest, NavigationFadesDuckAndRestoreTheMusic) {
    MusicManager();
    ASSERT_FLOAT_EQ(Music()->volume, 0.5f);
    SoundManager::NavigateFadeMusic(1.0f, 0.5f);
    Seconds(0.5f);
    // Half of the one-second fade from 0.5 to 0.25 is done, which gives 0.375.
    EXPECT_NEAR(Music()->volume, 0.375f, 1e-2f);
    Past(0.5f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.25f);

    SoundManager::NavigateFadeMusic(0.5f, 0.2f);
    Past(0.5f);
    // A share is taken of the full level, not of the already ducked one: 0.5 * 0.2 = 0.1, where
    // stacking on 0.25 would give 0.05.
    EXPECT_FLOAT_EQ(Music()->volume, 0.1f);
    EXPECT_EQ(SoundManager::FindInstance()->listNavigateMusicValue.size(), 2u);

    // Going back removes the 0.2 entry and returns to the share of the entry beneath it, 0.5 * 0.5
    // = 0.25. No time is passed, and the fade is over within the 0.5 s of the removed entry.
    SoundManager::BackFadeMusicVolume();
    Past(0.5f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::externalMusicPercent, 0.5f);

    // The time passed here wins over the one second the entry was pushed with: after one second
    // the fade from 0.25 to 0.5 is only halfway, at 0.375.
    SoundManager::BackFadeMusicVolume(2.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Music()->volume, 0.375f, 1e-2f);
    Past(1.0f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, PausingEntriesPauseAtTheirEndAndBackContinuesByTheRules) {
    struct Step {
        bool push;        // push an entry, else go back
        bool pauses;      // the pushed entry pauses the music
        bool expectPlay;  // after the step's fade
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each row pushes as often as it goes back, so its stack ends empty and the volume returns to
    // 0.5. In the last row the first step back uncovers another pausing entry, so the music stays
    // paused until the second step back.
    const std::vector<Case> cases = {
        {"back to an empty stack continues", {{true, true, false}, {false, false, true}}},
        {"back to a non-pausing entry continues",
         {{true, false, true}, {true, true, false}, {false, false, true}, {false, false, true}}},
        {"back to a pausing entry stays paused",
         {{true, true, false}, {true, true, false}, {false, false, false}, {false, false, true}}},
    };
    for (const Case& c : cases) {
        MusicManager();
        // Pushes lower the share in steps, 0.6 and then 0.4, so stacked entries have different
        // targets and each step really fades.
        float percent = 0.8f;
        for (const Step& s : c.steps) {
            if (s.push) SoundManager::NavigateFadeMusic(0.5f, percent -= 0.2f, s.pauses);
            else SoundManager::BackFadeMusicVolume();
            Past(0.5f);
            EXPECT_EQ(Music()->isPlaying(), s.expectPlay) << c.name;
        }
        EXPECT_FLOAT_EQ(Music()->volume, 0.5f) << c.name;
        // Each row gets a manager of its own, so no entry or paused music leaks into the next one.
        Engine::DestroyImmediate(SoundManager::FindInstance()->sceneObject());
    }
}

TEST_F(SoundManagerTest, ShortBackFadeDuringALongPausingDuckLeavesTheMusicPlaying) {
    MusicManager();
    SoundManager::NavigateFadeMusic(2.5f, 0.2f, true);
    Seconds(0.5f);
    SoundManager::BackFadeMusicVolume(0.5f);
    // This reaches 3.5 s, beyond the 2.5 s at which the first fade would have paused the music.
    // The pause therefore has to be dropped together with the fade it belongs to.
    Seconds(3.0f);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
}

TEST_F(SoundManagerTest, ALaterShorterMusicFadeIsNotUndoneByTheEarlierOne) {
    MusicManager();
    SoundManager::FadeMusic(2.0f, 0.2f);
    Seconds(0.5f);
    SoundManager::FadeMusic(0.5f, 0.6f);
    // The check comes at 2.5 s, after the first fade would have ended at 2 s. Had it kept running,
    // the volume would be 0.5 * 0.2 = 0.1 instead of 0.5 * 0.6 = 0.3.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::externalMusicPercent, 0.6f);
}

TEST_F(SoundManagerTest, MusicFadesWithoutTimeSetTheTargetAtOnce) {
    MusicManager();
    // Going back with nothing pushed must do no harm: the next fade still gives 0.5 * 0.4 = 0.2.
    // No frame runs before the last check but one, so the volumes have to be set inside the calls.
    SoundManager::BackFadeMusicVolume(-1);
    SoundManager::FadeMusic(0.0f, 0.4f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.2f);
    SoundManager::BackFadeMusicVolume(-1);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
    SoundManager::FadeInMusic("theme", 0.0f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
    // One frame more shows that no leftover fade step moves the volume afterwards.
    Frames(1);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
}

TEST_F(SoundManagerTest, FullFadeAfterPlayMusicDoesNothing) {
    MusicManager();
    SoundManager::FadeInMusic("theme", 2.0f);
    Seconds(1.0f);
    // The share is already 1, so this must not cut the fade-in short. After 1.2 s of its 2 s the
    // volume is 0.5 * 0.6 = 0.3; a new fade of 0.1 s would already have reached 0.5.
    SoundManager::FadeMusic(0.1f, 1.0f);
    Seconds(0.2f);
    EXPECT_NEAR(Music()->volume, 0.3f, 1e-2f);
    Past(1.0f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
}

TEST_F(SoundManagerTest, PlayMusicRenamesTheMusicObjectAndRefusesUnknownNames) {
    MusicManager();
    EXPECT_EQ(Music()->sceneObject()->name, "Music(theme)");
    ScopedCapture log;
    // A failed lookup must leave the current clip playing, not stop it first and then find nothing
    // to replace it.
    SoundManager::PlayMusic("missing");
    EXPECT_TRUE(log.Contains(LogType::Error, "music is null  missing"));
    EXPECT_EQ(Music()->clip->name, "theme");
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, SoundDuckLowersLivePlayersAndNewSoundsAndKeepsOutsideShares) {
    MakeManager([](SoundManager& m) {
        // Ten seconds of clip outlast the roughly two seconds stepped below, so no player ends
        // during the fades.
        m.sounds.emplace_back(Clip("a", 600));
        m.mSoundVolume = 0.8f;
    });
    SoundPlayer* live = SoundManager::PlaySound("a");
    Engine::SceneObject* outside = Engine::SceneObject::Create("Ambience");
    outside->SetActive(false);
    auto* source = outside->AddComponent<Engine::AudioSource>();
    // Switched off before the object wakes, so that the PlaySound call below is what starts the
    // source.
    source->playOnAwake = false;
    source->clip = Clip("wind", 600);
    outside->SetActive(true);
    // The source gets a share of 0.5 of the sound level, 0.8 * 0.5 = 0.4. The manager has to keep
    // that share to rescale the source later.
    SoundManager::PlaySound(source, 0.5f);
    ASSERT_FLOAT_EQ(source->volume, 0.4f);

    SoundManager::NavigateFadeSound(1.0f, 0.5f);
    // A sound started during the duck begins at the target, 0.8 * 0.5 = 0.4, while the live one is
    // still on its way down: halfway it is at 0.6, and the outside source at 0.3.
    SoundPlayer* fresh = SoundManager::PlaySound("a");
    EXPECT_FLOAT_EQ(fresh->AudioVolume(), 0.4f);
    Seconds(0.5f);
    EXPECT_NEAR(live->AudioVolume(), 0.6f, 1e-2f);
    EXPECT_NEAR(source->volume, 0.3f, 1e-2f);
    Past(0.5f);
    EXPECT_FLOAT_EQ(live->AudioVolume(), 0.4f);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);

    SoundManager::BackFadeSoundVolume();
    Past(1.0f);
    EXPECT_FLOAT_EQ(live->AudioVolume(), 0.8f);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    // The share outlives the duck: the new level of 0.4 times 0.5 gives 0.2.
    SoundManager::SetSoundVolume(0.4f);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
}

TEST_F(SoundManagerTest, StopSoundStopsTheFirstOrEveryPlayerOfAName) {
    for (bool all : {false, true}) {
        SoundManager* m = MakeManager({Clip("a", 60), Clip("b", 60)});
        for (const char* name : {"a", "b", "a", "a"}) SoundManager::PlaySound(name);
        SoundManager::StopSound("a", all);
        std::vector<std::string> left;
        for (const auto& p : m->existingAudios) left.push_back(p->AudioClipName());
        // Played as a, b, a, a: stopping one removes the oldest "a", and the rest keep their
        // order.
        const std::vector<std::string> expected = all ? std::vector<std::string>{"b"}
                                                      : std::vector<std::string>{"b", "a", "a"};
        EXPECT_EQ(left, expected);
        Engine::DestroyImmediate(m->sceneObject());
    }
}

TEST_F(SoundManagerTest, FadeOutSoundWarnsOnlyWhenNothingMatched) {
    MakeManager({Clip("a", 60)});
    ScopedCapture log;
    // Nothing has been played, so neither call has a player to fade, yet the two together log one
    // warning.
    SoundManager::FadeOutSound("a", 0.5f, true);
    SoundManager::FadeOutSound("a", 0.5f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Don't found sound and fade out failed, the name is a"));
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST_F(SoundManagerTest, GroupsChooseThePoolAndCommonPlaysKeepClipsInNone) {
    Engine::SceneObject* fxTemplate = nullptr;
    SoundManager* m = MakeManager([&](SoundManager& m) {
        m.sounds.emplace_back(Clip("a", 60));
        m.poolSounds.push_back({"hits", {"a"}});
        fxTemplate = Engine::SceneObject::Create("FxPlayer");
        // The template stays inactive, as it serves as a pattern for pool players and must not
        // sound itself.
        fxTemplate->SetActive(false);
        fxTemplate->transform()->SetParent(m.transform());
        fxTemplate->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        QvTool::AduioTemplate row;
        // The row ties the group name to the template, which gives "Fx" a pool of its own in
        // DictPool.
        row.groupName = "Fx";
        row.templatePlayer = fxTemplate->AddComponent<SoundPlayer>();
        m.tableTemplate.Rows = std::make_shared<QvTool::TableAduioTemplate::RowList>(
            QvTool::TableAduioTemplate::RowList{row});
    });
    struct Case {
        const char* name;
        const char* group;
        const char* expectGroup;
        bool expectFxPool;
    };
    // A plain clip ignores the requested group: it plays from the default pool under "None". A
    // random group such as "hits" keeps the requested name, and uses the Fx pool if that name has
    // one. An empty or unknown group falls back to the default pool but still keeps its text.
    for (const Case c : {Case{"a", "Fx", "None", false}, Case{"hits", "Fx", "Fx", true},
                         Case{"hits", "", "", false}, Case{"hits", "Nowhere", "Nowhere", false}}) {
        SoundPlayer* p = SoundManager::PlaySoundCommon(c.name, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, c.group);
        ASSERT_NE(p, nullptr) << c.name << "/" << c.group;
        EXPECT_EQ(p->groupName, c.expectGroup) << c.name << "/" << c.group;
        EXPECT_EQ(m->DictPool.at("Fx").IndexOf(p) >= 0, c.expectFxPool) << c.name << "/" << c.group;
        EXPECT_EQ(m->defaultPool.IndexOf(p) >= 0, !c.expectFxPool) << c.name << "/" << c.group;
        // Stopping hands the player back with its object inactive.
        p->Stop();
        EXPECT_FALSE(p->sceneObject()->activeSelf());
    }
}

TEST_F(SoundManagerTest, CyclingPlayOfAnUnknownGroupGivesNoPlayer) {
    SoundManager* m = MakeManager({Clip("a", 60)});
    EXPECT_EQ(SoundManager::PlayLoopRangeSound("nope"), nullptr);
    EXPECT_TRUE(m->existingAudios.empty());
    // The pool's index is still -1, so the failed lookup used up no player.
    EXPECT_EQ(m->defaultPool.lastIndex, -1);
}

TEST_F(SoundManagerTest, PlayAndPauseMusicResumesTheMusicWhenTheSoundEnds) {
    SoundManager* m = MusicManager();
    SoundManager::PlayLoopSound("b");
    QvTool::SoundParams parms;
    parms.soundType = QvTool::SoundType::PlayAndPauseMusic;
    parms.soundName = "a";
    // Two seconds of play give the music a position other than 0, so a restart from the beginning
    // would show below.
    Seconds(2.0f);
    const float musicTime = Music()->time();

    ASSERT_NE(SoundManager::PlayAndPauseMusic(parms), nullptr);
    // The loop was stopped: the one live player is the new sound.
    ASSERT_EQ(m->existingAudios.size(), 1u);
    EXPECT_EQ(m->existingAudios[0]->AudioClipName(), "a");
    EXPECT_TRUE(Music()->isPaused());
    // Clip "a" lasts exactly this second. The music resumes in the frame in which the sound ends
    // and has not advanced yet, so its time still equals the one read before the pause.
    Seconds(1.0f);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->time(), musicTime);

    // The music must not be paused for a sound that can't be found, as no end of sound would come
    // to resume it.
    parms.soundName = "missing";
    EXPECT_EQ(SoundManager::PlayAndPauseMusic(parms), nullptr);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, FlatLoopsDuckAndReturnToTheirOwnVolume) {
    MakeManager({Clip("hum", 60), Clip("a", 60)});
    SoundPlayer* loop = SoundManager::PlayLoopSound("hum", nullptr, 0.6f);
    SoundPlayer* shot = SoundManager::PlaySound("a", nullptr, 0.6f, 5.0f);
    SoundManager::FadeVolumeWith2DLoop(0.5f, 0.5f);
    // The same fade twice does not compound: the share is taken of the loop's own volume, 0.6 *
    // 0.5 = 0.3, not of the ducked 0.3, which would give 0.15. The one-shot is left at 0.6.
    SoundManager::FadeVolumeWith2DLoop(0.5f, 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(loop->AudioVolume(), 0.3f);
    EXPECT_FLOAT_EQ(shot->AudioVolume(), 0.6f);
    SoundManager::FadeToSettingWith2DLoop(0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(loop->AudioVolume(), 0.6f);
}

TEST_F(SoundManagerTest, ClipTableWarnsOnDuplicatesAndMissingNames) {
    Engine::AudioClip* first = Clip("a", 10);
    // Capturing starts before the manager is built, so that a warning raised while its clip table
    // is made is caught too.
    ScopedCapture log;
    SoundManager* m = MakeManager({first, Clip("b", 10), Clip("a", 20)});
    // The first clip of a name wins; the later one is reported with both indexes, 2 and 0.
    EXPECT_EQ(m->GetSound("a"), first);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Has some name bwteen sounds: a current index 2 - has index 0"));
    EXPECT_EQ(SoundManager::PlaySound("zzz"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Don't found sound of name zzz"));
}

TEST_F(SoundManagerTest, MusicOnAwakeStartsTheFirstTrackLooping) {
    MakeManager([](SoundManager& m) {
        m.musics.emplace_back(Clip("intro", 60));
        m.musics.emplace_back(Clip("theme", 60));
        m.playMusicOnAwake = true;
    });
    EXPECT_EQ(Music()->clip->name, "intro");
    EXPECT_TRUE(Music()->loop);
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
    // Ninety frames run past the end of the 60-frame clip, so the music is still playing only
    // because it loops.
    Frames(90);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, RandomGroupOfOneRepeatedNameStillDraws) {
    // Every name equals the previous one: the draw must not spin for another.
    const QvTool::RandomSound same{"same", {"a", "a"}};
    EXPECT_EQ(same.GetRandom("a"), "a");
    // An empty group gives an empty name instead of reading from an empty list.
    EXPECT_EQ(QvTool::RandomSound{}.GetRandom("a"), "");
}
