/*
 * Plays sounds through SoundReference, a name plus a flag that says whether the name means a
 * single clip or a random group. The manager made in SetUp holds both kinds and runs at level 0.8,
 * which the expected volumes build on. References that match nothing, or that are played without a
 * manager, must give null.
 */
#include "QvTools/Sound/Core/SoundReference.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/Core/SoundPlayer.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::SoundPlayer;
using QvTool::SoundReference;

class SoundReferenceTest : public SoundTest {
protected:
    // The base goes first because it resets the manager's static state and would undo what is set
    // here.
    void SetUp() override {
        SoundTest::SetUp();
        MakeManager([](SoundManager& m) {
            for (auto* clip : {Clip("click", 30), Clip("a", 30), Clip("b", 30)}) m.sounds.emplace_back(clip);
            m.poolSounds.push_back({"steps", {"a", "b"}});
        });
        SoundManager::SetSoundVolume(0.8f);
    }
};

TEST_F(SoundReferenceTest, PlaysAClipOrARandomGroupInTheDefaultGroup) {
    struct Case {
        SoundReference ref;
        std::set<std::string> clips;
    };
    const Case cases[] = {{{"click", false}, {"click"}}, {{"steps", true}, {"a", "b"}}};
    for (const Case& c : cases) {
        SoundPlayer* player = c.ref.Play(0.5f, nullptr, {});
        ASSERT_NE(player, nullptr) << c.ref.soundName;
        EXPECT_TRUE(c.clips.count(player->AudioClipName())) << player->AudioClipName();
        EXPECT_EQ(player->groupName, "None");
        // The volume passed in is a share of the level: 0.5 x 0.8 = 0.4.
        EXPECT_NEAR(player->AudioVolume(), 0.4f, 1e-6f);
        player->Stop();
    }
}

TEST_F(SoundReferenceTest, FinishCallbackRunsWhenTheSoundEnds) {
    int finished = 0;
    SoundPlayer* player = SoundReference("click", false).Play([&] { ++finished; });
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->AudioVolume(), 0.8f, 1e-6f);

    Frames(29);
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundReferenceTest, NothingToPlayGivesNone) {
    Engine::Debug::ScopedCapture log;
    // The last two names exist, but as the other kind: "steps" is a group asked for as a clip,
    // "click" a clip asked for as a group. The flag picks the one list that is searched.
    const SoundReference cases[] = {{"", false}, {"", true}, {"steps", false}, {"click", true}};
    for (const SoundReference& ref : cases) EXPECT_EQ(ref.Play(), nullptr) << ref.soundName << " " << ref.usePoolSound;
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Don't found sound of name steps"));
    EXPECT_TRUE(SoundReference().IsNullOrEmpty());

    // This destroys the manager with its scene, so even a valid name has nothing to play on.
    Engine::SceneManager::DestroyAllScenes();
    EXPECT_EQ(SoundReference("click", false).Play(), nullptr);
}
