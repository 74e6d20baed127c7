/*
 * Plays silent clips through the manager's static play calls, steps a virtual 60 Hz clock with
 * Frames, and reads volume, playback state and pool membership from the SoundPlayer that comes
 * back. A manager must exist before the first play call, so the tests make one first. Clip lengths
 * are given in whole frames, so an end can be pinned down by stopping one frame short, checking
 * that the sound still runs, and stepping once more. Finished players go back to a pool, so a
 * pointer can outlast its play and may later stand for another one.
 */
#include "QvTools/Sound/Core/SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::SoundPlayer;

namespace {

// Compares addresses in the manager's list of players in use. A finished player can still be asked
// about, because its object is switched off and kept by the pool, not destroyed.
bool IsLive(const SoundManager* m, const SoundPlayer* p) {
    return std::any_of(m->existingAudios.begin(), m->existingAudios.end(),
                       [p](const Engine::Ref<SoundPlayer>& r) { return r.Get() == p; });
}

}  // namespace

class SoundPlayerTest : public SoundTest {};

TEST_F(SoundPlayerTest, ClipEndReturnsPlayerToPoolOnTheExactFrame) {
    SoundManager* m = MakeManager({Clip("hit", 30)});
    SoundPlayer* p = SoundManager::PlaySound("hit");
    ASSERT_NE(p, nullptr);
    int finished = 0;
    p->eventFinish += [&] { ++finished; };

    // Frame 29 of 30 is the last one in which the clip still runs; the next step must end it.
    Frames(29);
    EXPECT_TRUE(p->audioSource()->isPlaying());
    EXPECT_TRUE(IsLive(m, p));
    EXPECT_TRUE(p->sceneObject()->activeSelf());

    Frames(1);
    EXPECT_FALSE(IsLive(m, p));
    EXPECT_FALSE(p->sceneObject()->activeSelf());
    EXPECT_EQ(finished, 1);
    // With the only player handed back, the pool's last used index is expected at -1.
    EXPECT_EQ(m->defaultPool.lastIndex, -1);

    // Further frames must not raise the finish event again on a player that lies in the pool.
    Frames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundPlayerTest, OneShotRisesHoldsAndFallsOverItsFades) {
    SoundManager* m = MakeManager({Clip("long", 120)});
    // The arguments after the null are volume, time and the two fades. Volume 0 asks for the full
    // level, here 1, and time 0 leaves the length to the clip. Each 0.5 s fade takes 30 frames, so
    // the 120-frame clip rises over frames 0 to 30, holds until 90 and falls until 120. Frame 105
    // has 15 of 30 fade frames left and gives 0.5; frame 119 has one left and gives 1/30.
    SoundPlayer* p = SoundManager::PlaySound("long", nullptr, 0.0f, 0.0f, 0.5f, 0.5f);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->AudioVolume(), 0.0f);

    // {frame reached, source volume}
    const std::vector<std::pair<int, float>> profile = {
        {15, 0.5f}, {30, 1.0f}, {60, 1.0f}, {90, 1.0f}, {105, 0.5f}, {119, 1.0f / 30.0f}};
    // The profile holds absolute frames while Frames steps relative ones, so the difference is
    // run: from 30 to 60 that is 30 steps.
    int frame = 0;
    for (auto [at, volume] : profile) {
        Frames(at - frame);
        frame = at;
        EXPECT_NEAR(p->AudioVolume(), volume, 1e-3f) << "frame " << at;
        EXPECT_TRUE(IsLive(m, p)) << "frame " << at;
    }
    Frames(1);
    EXPECT_FALSE(IsLive(m, p));
}

TEST_F(SoundPlayerTest, TimedPlayLoopsTheClipUntilItsTime) {
    SoundManager* m = MakeManager({Clip("tick", 60)});
    // Five seconds are 300 frames, five rounds of the 60-frame clip, so the source has to loop and
    // the player's own time, not the clip's end, stops it after frame 300.
    SoundPlayer* p = SoundManager::PlaySound("tick", nullptr, 0.0f, 5.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->audioSource()->loop);

    Frames(299);
    EXPECT_TRUE(p->audioSource()->isPlaying());
    EXPECT_TRUE(IsLive(m, p));
    Frames(1);
    EXPECT_FALSE(IsLive(m, p));
}

TEST_F(SoundPlayerTest, VolumeZeroMeansTheFullLevelAndLouderIsCapped) {
    // The level is set in the callback because it must be in place before the manager wakes.
    MakeManager([](SoundManager& m) {
        m.sounds.emplace_back(Clip("a", 30));
        m.mSoundVolume = 0.6f;
    });
    struct Case {
        float volume, expectVolume, expectPercent;
    };
    // The percent is the resulting volume over the 0.6 level. A request of 0 gives the full 0.6
    // and 1.0, 0.9 is cut to 0.6 and also gives 1.0, and 0.3 stays as asked and gives 0.3 / 0.6 =
    // 0.5.
    for (const Case c : {Case{0.0f, 0.6f, 1.0f}, Case{0.9f, 0.6f, 1.0f}, Case{0.3f, 0.3f, 0.5f}}) {
        SoundPlayer* p = SoundManager::PlaySound("a", nullptr, c.volume);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->volume, c.expectVolume) << c.volume;
        EXPECT_FLOAT_EQ(p->AudioVolume(), c.expectVolume) << c.volume;
        EXPECT_FLOAT_EQ(p->percent, c.expectPercent) << c.volume;
    }
}

TEST_F(SoundPlayerTest, FadeOutDuringTheHoldFadesThenReturnsOnce) {
    SoundManager* m = MakeManager({Clip("voice", 240)});
    SoundPlayer* p = SoundManager::PlaySound("voice");
    int finished = 0;
    p->eventFinish += [&] { ++finished; };
    Frames(120);

    // The fade starts at frame 120 of 240 and takes 60 frames: half the volume is left at frame
    // 150 and none at 180. The clip then runs silently for its last 60 frames, and only its end
    // hands the player back and raises the finish event.
    p->FadeOut(1.0f);
    Frames(30);
    EXPECT_NEAR(p->AudioVolume(), 0.5f, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(p->AudioVolume(), 0.0f);
    // The faded one-shot still waits for its clip's end.
    EXPECT_TRUE(IsLive(m, p));
    Frames(60);
    EXPECT_FALSE(IsLive(m, p));
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundPlayerTest, FinishCallbackThatPlaysAgainKeepsTheNewPlayAlive) {
    SoundManager* m = MakeManager({Clip("first", 10), Clip("second", 20)});
    SoundPlayer* first = SoundManager::PlaySound("first");
    SoundPlayer* second = nullptr;
    int secondFinished = 0;
    // Both plays will share one address, so the serial is the only thing kept here that can tell
    // them apart.
    const std::uint32_t firstPlay = first->playSerial();
    // This runs inside the finish event of the first play, when the player is already back in the
    // pool and free to be taken. The inner handler is therefore added to the same player from
    // within its own finish callback. It must survive the cleanup of the first play and must not
    // run for it: a lost handler would leave the count at 0, an early call would bring it to 2.
    first->eventFinish += [&] {
        second = SoundManager::PlaySound("second");
        second->eventFinish += [&] { ++secondFinished; };
    };

    Frames(10);
    // The player handed back first is the pool's first spare, so the new play lands on it.
    ASSERT_EQ(second, first);
    EXPECT_TRUE(IsLive(m, second));
    EXPECT_EQ(second->AudioClipName(), "second");
    EXPECT_TRUE(second->audioSource()->isPlaying());
    EXPECT_NE(second->playSerial(), firstPlay) << "a handle kept from the first play is stale";

    // The second clip began in the frame the first one ended, so its 20 frames are counted from
    // there: 19 leave it live and one more ends it.
    Frames(19);
    EXPECT_TRUE(IsLive(m, second));
    Frames(1);
    EXPECT_FALSE(IsLive(m, second));
    EXPECT_EQ(secondFinished, 1);
}

TEST_F(SoundPlayerTest, LoopWithRandomPausesWaitsWithinTheRangeAfterEachEnd) {
    MakeManager({Clip("drip", 30)});
    // The last two arguments bound the random pause in seconds, here 2 to 8, which is 120 to 480
    // frames.
    SoundPlayer* p = SoundManager::PlayLoopSound("drip", nullptr, 0.0f, 0.0f, 0.0f, 2.0f, 8.0f);
    ASSERT_NE(p, nullptr);
    // The source must not loop by itself, or there would be no end after which the player could
    // wait.
    EXPECT_FALSE(p->audioSource()->loop);

    // The first play began before the loop, so frame 0 is entered by hand. This keeps starts[i]
    // and ends[i] describing the same round.
    std::vector<int> starts{0}, ends;
    bool playing = p->audioSource()->isPlaying();
    // One minute is enough for the five starts asked for below: the longest round is 30 + 481 =
    // 511 frames, and seven of those fit into 3600.
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        Frames(1);
        const bool now = p->audioSource()->isPlaying();
        // A change of the playing flag between two frames marks a start or an end. Pauses of at
        // least 120 frames are long enough for this sampling to see them.
        if (now && !playing) starts.push_back(frame);
        if (!now && playing) ends.push_back(frame);
        playing = now;
    }
    ASSERT_GE(starts.size(), 5u);
    std::set<int> gaps;
    // A later start needs an earlier end, so ends[i - 1] exists for each i even when the minute
    // runs out in the middle of a play.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_EQ(ends[i - 1] - starts[i - 1], 30) << "repeat " << i;
        const int gap = starts[i] - ends[i - 1];
        EXPECT_GE(gap, 2 * 60) << "repeat " << i;
        // The extra frame covers a pause that runs out between two frames and so ends on the next
        // one.
        EXPECT_LE(gap, 8 * 60 + 1) << "repeat " << i;
        gaps.insert(gap);
    }
    // Differing gaps show that the pause is drawn anew and not fixed at the first play.
    EXPECT_GT(gaps.size(), 1u);
}

TEST_F(SoundPlayerTest, LoopWithoutBothPauseBoundsLoopsTheSourceItself) {
    MakeManager({Clip("hum", 30)});
    // An upper bound of 0 switches the pauses off although the lower one is 2, so the source loops
    // without a gap.
    SoundPlayer* p = SoundManager::PlayLoopSound("hum", nullptr, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->audioSource()->loop);
    // A hundred frames cross the end of the 30-frame clip three times, at 30, 60 and 90.
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_TRUE(p->audioSource()->isPlaying()) << "frame " << i + 1;
    }
    EXPECT_TRUE(p->Is2DLoop());
}

TEST_F(SoundPlayerTest, CyclingPlayNeverRepeatsAClipOfALargerGroup) {
    MakeManager([](SoundManager& m) {
        for (const char* name : {"c1", "c2", "c3"}) m.sounds.emplace_back(Clip(name, 6));
        m.sounds.emplace_back(Clip("solo", 6));
        m.poolSounds.push_back({"chain", {"c1", "c2", "c3"}});
        m.poolSounds.push_back({"one", {"solo"}});
    });
    struct Case {
        const char* group;
        bool expectRepeats;
    };
    for (const Case c : {Case{"chain", false}, Case{"one", true}}) {
        SoundPlayer* p = SoundManager::PlayLoopRangeSound(c.group);
        ASSERT_NE(p, nullptr) << c.group;
        Engine::AudioSource* source = p->audioSource();
        // The first clip started before the loop and would be missed by the check for time 0.
        std::vector<std::string> played{p->AudioClipName()};
        // 240 frames hold 40 clips of 6 frames, enough for a repeat to show up if one were
        // possible.
        for (int frame = 0; frame < 6 * 40; ++frame) {
            Frames(1);
            // A clip started in this frame has not moved on yet.
            if (source->isPlaying() && source->time() == 0) played.push_back(p->AudioClipName());
        }
        ASSERT_GE(played.size(), 40u) << c.group;
        // Equal neighbours are a repeat. The group with one clip has nothing else to choose and
        // must show them.
        const bool repeats = std::adjacent_find(played.begin(), played.end()) != played.end();
        EXPECT_EQ(repeats, c.expectRepeats) << c.group;
        if (!c.expectRepeats) {
            // All three clips must turn up, which rules out a cycle that swaps between just two.
            EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 3u);
        }
        p->Stop();
    }
}

TEST_F(SoundPlayerTest, RealVolumeIgnoresLevelChangesUntilDisabled) {
    MakeManager([](SoundManager& m) {
        m.sounds.emplace_back(Clip("a", 600));
        m.mSoundVolume = 0.8f;
    });
    SoundPlayer* real = SoundManager::PlaySound("a");
    SoundPlayer* plain = SoundManager::PlaySound("a", nullptr, 0.4f);
    // The real volume is worked out once from the level of that moment: 0.5 x 0.8 = 0.4. The plain
    // player keeps its share 0.4 / 0.8 = 0.5 instead, so halving the level to 0.4 brings it to 0.2
    // and leaves the real one at 0.4.
    real->SetVolumeReal(0.5f);
    EXPECT_FLOAT_EQ(real->AudioVolume(), 0.4f);

    SoundManager::SetSoundVolume(0.4f);
    EXPECT_FLOAT_EQ(real->AudioVolume(), 0.4f);
    EXPECT_FLOAT_EQ(plain->AudioVolume(), 0.2f);

    // Players are reused, so a flag left set would make the next play on this one ignore level
    // changes.
    real->Stop();
    EXPECT_FALSE(real->isRealVolume);
}

TEST_F(SoundPlayerTest, FadeToVolumeIsRecappedByADuckWhileItRuns) {
    MakeManager({Clip("a", 600)});
    SoundPlayer* p = SoundManager::PlaySound("a", nullptr, 0.5f);
    // The fade goes from 0.5 to 1.0 in 60 frames and stands at 0.75 halfway. The external percent
    // then lowers the ceiling to 0.6, and the running fade must end there instead of at 1.0.
    p->FadeToVolume(1.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(p->AudioVolume(), 0.75f, 1e-3f);
    SoundManager::externalSoundPercent = 0.6f;
    Frames(30);
    EXPECT_FLOAT_EQ(p->AudioVolume(), 0.6f);
}

TEST_F(SoundPlayerTest, PositionFromADirectionScalesByTheMaximumDistance) {
    MakeManager({Clip("a", 600)});
    SoundPlayer* p = SoundManager::PlaySound("a");
    p->audioSource()->maxDistance = 5.0f;
    struct Case {
        Engine::Vector3 direction;
        float percent;
        Engine::Vector3 expect;
    };
    // Only the way the direction points counts, not its length: (3, 0, 0) becomes (1, 0, 0), times
    // 5 x 0.5 gives 2.5. A direction too short to normalise gives the zero vector, so the sound
    // sits at the origin.
    for (const Case& c : {Case{{3, 0, 0}, 0.5f, {2.5f, 0, 0}}, Case{{0, -2, 0}, 1.0f, {0, -5, 0}},
                          Case{{0.000001f, 0, 0}, 1.0f, {0, 0, 0}}}) {
        p->SetPosition(c.direction, c.percent);
        const Engine::Vector3 at = p->transform()->position();
        EXPECT_NEAR(at.x, c.expect.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expect.y, 1e-5f);
        EXPECT_NEAR(at.z, c.expect.z, 1e-5f);
    }
    EXPECT_FLOAT_EQ(p->audioSource()->spatialBlend, 1.0f);
}

TEST_F(SoundPlayerTest, ElementPointLeansFromTheListenerByItsOffsetOnTheCanvas) {
    MakeManager({Clip("a", 600)});
    Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>();
    // The canvas position serves as the centre, and its distance from the screen origin is the
    // unit in which offsets are measured below. The assertion keeps that unit from being near
    // zero.
    const Engine::Vector3 centre = root->transform()->position();
    const float reach = Engine::Vector2(centre.x, centre.y).magnitude();
    ASSERT_GT(reach, 1.0f);
    Engine::SceneObject* button = Engine::SceneObject::Create("Button");
    auto* rect = button->AddComponent<Engine::RectTransform>();
    button->transform()->SetParent(root->transform());
    // This element has no canvas above it, unlike the button, which reaches one through its
    // parent.
    Engine::SceneObject* loose = Engine::SceneObject::Create("Loose");
    auto* looseRect = loose->AddComponent<Engine::RectTransform>();
    looseRect->SetPosition({7, 8, 9});
    SoundPlayer* p = SoundManager::PlaySound("a");
    p->audioSource()->maxDistance = 5.0f;

    // An offset of half the centre's distance from the screen origin leans half the maximum distance.
    struct Case {
        Engine::Vector3 offset;
        Engine::Vector3 expect;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{0.5f, 0, 0}, {2.5f, 0, 0}},
                          Case{{0, -0.5f, 0}, {0, -2.5f, 0}}}) {
        // Scaling by reach makes the case's offset a plain fraction: 0.5 x reach away from the
        // centre leans 0.5 x 5 = 2.5 units to that side.
        rect->SetPosition(centre + c.offset * reach);
        p->SetPosition(rect);
        const Engine::Vector3 point = p->transform()->position();
        EXPECT_NEAR(point.x, c.expect.x, 1e-3f);
        EXPECT_NEAR(point.y, c.expect.y, 1e-3f);
        EXPECT_EQ(point.z, 0.0f);
    }

    Engine::Debug::ScopedCapture log;
    // Without a canvas there is no centre to measure from, so the element's own position comes
    // back and the problem is only logged as an ordinary line.
    const Engine::Vector3 own = SoundPlayer::SetPosition(looseRect, p->audioSource());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "GetPosition Error rectTranform canvas is null"));
    EXPECT_EQ(own, Engine::Vector3(7, 8, 9));
}
