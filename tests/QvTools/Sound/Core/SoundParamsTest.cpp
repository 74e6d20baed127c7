/*
 * Checks a sound description that plays, fades and stops itself, either through a manager player
 * or on an outside audio source. Playing through the manager returns the player and keeps a handle
 * to it in soundPlay; when the sound ends, the handle is cleared and the finish callback runs.
 * Tests compare that handle with the manager's live list, since a fading player can still be live
 * after the description has let go of it.
 */
#include "QvTools/Sound/Core/SoundParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/Core/SoundPlayer.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::SoundParams;
using QvTool::SoundPlayer;
using QvTool::SoundType;

namespace {

SoundParams Description(const std::string& name, SoundType type = SoundType::Normal) {
    SoundParams p = SoundParams::Default();
    p.soundType = type;
    p.soundName = name;
    return p;
}

// Compares addresses and does not read through p, so it may be asked about a player that has
// already finished. A null player or a missing manager counts as not live.
bool IsLive(const SoundPlayer* p) {
    const SoundManager* m = SoundManager::FindInstance();
    if (!m || !p) return false;
    for (const auto& live : m->existingAudios)
        if (live.Get() == p) return true;
    return false;
}

}  // namespace

class SoundParamsTest : public SoundTest {
protected:
    /// A manager with the clips "hit" (0.5 s), "loop" (1 s) and the random group "steps" of "a", "b".
    SoundManager* MakeSoundManager() {
        return MakeManager([](SoundManager& m) {
            for (auto* clip : {Clip("hit", 30), Clip("loop", 60), Clip("a", 30), Clip("b", 30)}) m.sounds.emplace_back(clip);
            m.poolSounds.push_back({"steps", {"a", "b"}});
        });
    }

    /// An outside source with a 2 s clip, not playing.
    static Engine::AudioSource* OutsideSource() {
        auto* source = Engine::SceneObject::Create("Outside")->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = Clip("ambience", 120);
        return source;
    }
};

TEST_F(SoundParamsTest, OneShotPlaysOnceAndIsForgottenAtItsEnd) {
    MakeSoundManager();
    SoundParams parms = Description("hit");
    int finished = 0;

    SoundPlayer* player = parms.Play([&] { ++finished; });

    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->AudioClipName(), "hit");
    EXPECT_FALSE(player->isLoopSound);
    EXPECT_TRUE(parms.IsPlaying());
    // Thirty frames are exactly the length of "hit", so the end has to be handled within the last
    // of them.
    Frames(30);
    EXPECT_FALSE(IsLive(player));
    EXPECT_FALSE(parms.soundPlay);
    EXPECT_FALSE(parms.IsPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundParamsTest, LoopingDescriptionKeepsPlayingPastItsClip) {
    MakeSoundManager();
    SoundParams parms = Description("loop");
    parms.soundIsLoop = true;
    parms.loopDistanceMin = 1.0f;
    parms.loopDistanceMax = 2.0f;

    SoundPlayer* player = parms.Play();

    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isLoopSound);
    EXPECT_FLOAT_EQ(player->loopDistanceMin, 1.0f);
    EXPECT_FLOAT_EQ(player->loopDistanceMax, 2.0f);
    // Five seconds, five times the length of the clip: a one-shot would long have left the live
    // list.
    Frames(300);
    EXPECT_TRUE(IsLive(player));
    EXPECT_EQ(parms.soundPlay.Get(), player);
}

TEST_F(SoundParamsTest, EachKindPlaysThroughItsManagerForm) {
    MakeSoundManager();
    struct Case {
        SoundType type;
        std::string name;
        std::vector<std::string> clips;
    };
    // A random group may draw either of its names, so a case lists all the clips that are
    // acceptable.
    const std::vector<Case> cases = {
        {SoundType::Normal, "hit", {"hit"}},
        {SoundType::RandomSounds, "steps", {"a", "b"}},
        {SoundType::PlayAndPauseMusic, "hit", {"hit"}},
    };
    for (const Case& c : cases) {
        SoundParams parms = Description(c.name, c.type);
        SoundPlayer* player = parms.Play();
        ASSERT_NE(player, nullptr) << c.name;
        EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), player->AudioClipName()), c.clips.end()) << c.name;
        parms.Stop();
        EXPECT_FALSE(IsLive(player)) << c.name;
    }
}

TEST_F(SoundParamsTest, NothingToPlayGivesNoPlayer) {
    // Has to come before the manager is made, as it covers playing with none.
    SoundParams noManager = Description("hit");
    EXPECT_EQ(noManager.Play(), nullptr);

    MakeSoundManager();
    Engine::Debug::ScopedCapture log;
    // An unknown clip, an unknown group, an empty name, and an outside-source description that was
    // given no source.
    const std::vector<SoundParams> cases = {Description("missing"), Description("nogroup", SoundType::RandomSounds),
                                            Description("", SoundType::Normal), Description("x", SoundType::AudioSource)};
    // Copied for each round, because the list is const and playing changes the description.
    for (SoundParams parms : cases) {
        int finished = 0;
        EXPECT_EQ(parms.Play([&] { ++finished; }), nullptr) << parms.soundName;
        EXPECT_FALSE(parms.IsPlaying()) << parms.soundName;
        // A frame passes to catch a late callback too: a play that did not start must not report
        // an end.
        Frames(1);
        EXPECT_EQ(finished, 0) << parms.soundName;
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Don't found sound of name missing"));
}

TEST_F(SoundParamsTest, PlayingAgainStopsThePreviousPlayerFirst) {
    MakeSoundManager();
    SoundParams parms = Description("loop");
    parms.soundIsLoop = true;
    std::vector<std::string> calls;

    SoundPlayer* first = parms.Play([&] { calls.push_back("first done"); });
    ASSERT_NE(first, nullptr);
    // Added after Play, so it runs after the description's own callback. By then the player has
    // already left the live list, hence "first returned".
    first->eventFinish += [&, first] { calls.push_back(IsLive(first) ? "first live" : "first returned"); };
    SoundPlayer* second = parms.Play([&] { calls.push_back("second done"); });

    ASSERT_NE(second, nullptr);
    // Both entries come from the first player, which Play ends before it starts the second. The
    // second still loops, so its callback is absent.
    EXPECT_EQ(calls, (std::vector<std::string>{"first done", "first returned"}));
    EXPECT_EQ(parms.soundPlay.Get(), second);
    EXPECT_EQ(SoundManager::FindInstance()->existingAudios.size(), 1u);
}

TEST_F(SoundParamsTest, FadeOutOfZeroWithoutFadeTimeStopsAtOnce) {
    MakeSoundManager();
    SoundParams parms = Description("loop");
    parms.soundIsLoop = true;
    SoundPlayer* player = parms.Play();

    // No frame follows, so the stop has to happen inside the call.
    parms.FadeOut(0.0f);

    EXPECT_FALSE(IsLive(player));
    EXPECT_FALSE(parms.soundPlay);
}

TEST_F(SoundParamsTest, FadingPlayerFinishingLateKeepsTheNewerPlayReachable) {
    MakeSoundManager();
    SoundParams parms = Description("loop");
    parms.soundIsLoop = true;
    parms.fadeOutTime = 1.0f;
    SoundPlayer* fading = parms.Play();

    // With a fadeOutTime of one second the same call no longer stops the player at once. The
    // description drops its handle now, while the player goes on fading on its own.
    parms.FadeOut(0.0f);
    EXPECT_FALSE(parms.soundPlay);
    SoundPlayer* newer = parms.Play();
    // The fading player is still in use, so the new play has to get a different one.
    ASSERT_NE(newer, fading);
    // Seventy frames outlast the 60-frame fade. When the old player ends, it must not clear the
    // handle that now belongs to the newer one; otherwise the Stop below would reach nothing.
    Frames(70);

    EXPECT_FALSE(IsLive(fading));
    EXPECT_EQ(parms.soundPlay.Get(), newer);
    parms.Stop();
    EXPECT_FALSE(IsLive(newer));
}

TEST_F(SoundParamsTest, OutsideSourceFadesInToItsShareOfTheSoundLevel) {
    MakeSoundManager();
    SoundManager::SetSoundVolume(0.8f);
    SoundParams parms = Description("", SoundType::AudioSource);
    parms.source = OutsideSource();
    parms.volume = 0.5f;
    parms.fadeInTime = 1.0f;

    // A null result is no failure here: an outside source has no manager player, so IsPlaying is
    // what tells that it started.
    EXPECT_EQ(parms.Play(), nullptr);

    EXPECT_TRUE(parms.IsPlaying());
    EXPECT_FLOAT_EQ(parms.source->volume, 0.0f);
    Frames(30);
    // The target is the sound level times the share, 0.8 * 0.5 = 0.4, and half of the one-second
    // fade gives 0.2.
    EXPECT_NEAR(parms.source->volume, 0.2f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(parms.source->volume, 0.4f, 1e-5f);
}

TEST_F(SoundParamsTest, OutsideSourceFadeReplacesTheRunningOne) {
    MakeSoundManager();
    SoundParams parms = Description("", SoundType::AudioSource);
    parms.source = OutsideSource();
    parms.fadeInTime = 1.0f;
    parms.Play();
    // A quarter of the fade-in has run, so the fade-out starts while the volume is still rising.
    Frames(15);

    parms.FadeOut(0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(parms.source->volume, 0.0f);
    Frames(30);

    // The fade-in would have risen to 1 by now had it kept running.
    EXPECT_FLOAT_EQ(parms.source->volume, 0.0f);
    // Fading an outside source to silence leaves it playing; it takes the negative time below to
    // stop it.
    EXPECT_TRUE(parms.source->isPlaying());
    parms.FadeOut(-1.0f);
    EXPECT_FALSE(parms.source->isPlaying());
}

TEST_F(SoundParamsTest, DescriptionGoneBeforeItsPlayerEndsIsNotTouched) {
    MakeSoundManager();
    auto parms = std::make_unique<SoundParams>(Description("hit"));
    int finished = 0;
    SoundPlayer* player = parms->Play([&] { ++finished; });
    SoundParams copy = *parms;
    // The description dies while its player is live, so the player's end must not write into it.
    // The finish callback still has to run once.
    parms.reset();

    Frames(30);

    EXPECT_FALSE(IsLive(player));
    EXPECT_EQ(finished, 1);
    // The copy was never linked to that play: it keeps the handle it copied.
    EXPECT_EQ(copy.soundPlay.Get(), player);
}
