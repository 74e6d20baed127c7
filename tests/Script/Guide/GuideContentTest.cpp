// The tutorial's authored content as the code asks for it: the five levels, the root template and its
// graphs, and the four tutorial sounds.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioLoaders.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"
#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/Guide/GuideCtrl.h"

using GuideContentTest = QvToolsTest;

namespace {

struct RealAssets {
    RealAssets() {
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/../Assets");
        Engine::AudioLoaders::Install();
    }
    ~RealAssets() { Engine::Resources::SetAssetsFolder(""); }
};

}  // namespace

TEST_F(GuideContentTest, TheRootHoldsFiveLevelModeLevelsOfGrowingSize) {
    RealAssets assets;
    Engine::Debug::ScopedCapture log;
    auto* root = Engine::Resources::Load<Engine::SceneObject>("Guide/GuideRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf()) << "the app root shows it";
    Engine::Transform* holder = root->transform()->Find("Guide");
    ASSERT_NE(holder, nullptr);
    auto* guide = holder->sceneObject()->GetComponent<Rulo::GuideCtrl>();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->levels.size(), 5u);
    const int sizes[5] = {3, 3, 3, 5, 7};
    const int finish[5] = {1, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Rulo::SObj_RuloLevel* level = guide->levels[i].Get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->row, sizes[i]);
        EXPECT_EQ(level->colume, sizes[i]);
        EXPECT_FALSE(level->isEndless);
        EXPECT_EQ(level->genernalNumbers, 0) << "no random pieces";
        EXPECT_EQ(level->limitStep, 1) << "the setup turn is step 0, the player's move step 1";
        EXPECT_TRUE(level->finishWithLessThanItems.enable);
        EXPECT_EQ(level->finishWithLessThanItems.value, finish[i]);
        EXPECT_EQ(level->name.find_first_of(":,"), std::string::npos);
    }
    for (const char* graph : {"Fsm/Board/RuloCtrlGuide", "Fsm/Guide/GuideCtrl", "Fsm/Guide/GuideHand"})
        EXPECT_NE(Engine::Resources::Load<QvTool::Fsm::FsmGraph>(graph), nullptr) << graph;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(GuideContentTest, TheTutorialSoundsAreDistinctAndLoudEnough) {
    RealAssets assets;
    Engine::Debug::ScopedCapture log;
    const std::vector<std::string> names = {"confetti01", "confetti02", "guideDone", "guideFinish"};
    std::vector<std::vector<float>> all;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto* clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/" + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.2f);
        EXPECT_LE(clip->length(), 1.5f);
        std::vector<float> samples(static_cast<std::size_t>(clip->samples() * clip->channels()));
        ASSERT_TRUE(clip->GetData(samples, 0));
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.6f);
        for (std::size_t k = 0; k < all.size(); ++k) EXPECT_NE(samples, all[k]) << "same as " << names[k];
        all.push_back(samples);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}
