// The authored content the game asks for by name, loaded from the real Assets folder: the default
// endless level and its refresh rules, the board's and the interface's sounds (short, with headroom
// for the mixer, and the refusal clearly lower than a merge), and the theme records and colour pairs.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/GlobalParm/GlobalParams.h"
#include "QvTools/QvToolsTest.h"
#include "Engine/Render/Sprite.h"
#include "Script/Game/ContentChecks.h"
#include "Script/ColorConfig/ColorConfig.h"
#include "Script/GamePlay/Data/SObj_RuloLevel.h"
#include "Script/Theme/ModelTheme.h"
#include "Script/Theme/StaticTheme.h"
#include "Script/Theme/ThemeConfig.h"

using Rulo::RuloElement;
using Rulo::RuloState;
using Rulo::SObj_RuloLevel;
using GameContentTest = QvToolsTest;

namespace {

/// Sign changes per second of a mono clip: a rough pitch, enough to tell a buzz from a chime.
double Crossings(const std::vector<float>& samples, int frequency) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++count;
    return count * static_cast<double>(frequency) / static_cast<double>(samples.size());
}

}  // namespace

TEST_F(GameContentTest, EndlessMainIsTheHexagonOfRadiusThreeAroundItsCentre) {
    RuloContent::RealAssets assets;
    Engine::Debug::ScopedCapture log;
    auto* level = Engine::Resources::Load<SObj_RuloLevel>("Levels/EndlessMain");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // Its name keys the saved board in a "name:text,..." map.
    EXPECT_EQ(level->name.find_first_of(":,"), std::string::npos);
    EXPECT_TRUE(level->isEndless);
    EXPECT_TRUE(level->genernalNumsOnStart);
    EXPECT_EQ(level->genernalNumbers, 3);
    EXPECT_EQ(level->maxNum, 9);
    ASSERT_EQ(level->row, 7);
    ASSERT_EQ(level->colume, 7);

    level->ResetInfos(false);
    const RuloElement* centre = level->GetElementSafe(4, 4);
    ASSERT_NE(centre, nullptr);
    std::set<const RuloElement*> withinThree;
    for (int radius = 0; radius <= 3; ++radius)
        for (const RuloElement* cell : level->GetCircleElements(centre, radius)) withinThree.insert(cell);
    const std::set<const RuloElement*> playable(level->realElements.begin(), level->realElements.end());
    EXPECT_EQ(playable.size(), 37u);
    EXPECT_EQ(playable, withinThree);
    for (const RuloElement* cell : level->realElements) {
        EXPECT_EQ(cell->Number(), 0) << cell->row << "," << cell->colume;
        EXPECT_EQ(cell->State(), RuloState::None) << cell->row << "," << cell->colume;
    }

    // One ice rule and one bomb rule, each with rows.
    ASSERT_EQ(level->rules.size(), 2u);
    ASSERT_TRUE(level->rules[0] && level->rules[1]);
    EXPECT_EQ(level->rules[0]->targetState, RuloState::Ice);
    EXPECT_EQ(level->rules[1]->targetState, RuloState::Bomb);
    EXPECT_GT(level->rules[0]->RuleInfos.Count(), 0);
    EXPECT_GT(level->rules[1]->RuleInfos.Count(), 0);
}

TEST_F(GameContentTest, BoardSoundsAreShortWithHeadroomAndTheRefusalIsLow) {
    RuloContent::RealAssets assets;
    Engine::Debug::ScopedCapture log;
    // The refusal is named by a parameter; everything else by the code.
    auto* params = Engine::Resources::Load<QvTool::GlobalParams>(QvTool::GlobalParams::PATH);
    ASSERT_NE(params, nullptr);
    std::string refusal;
    for (const auto& p : params->stringParams)
        if (p.name == "soundDiable_Puzzle") refusal = p.value;
    ASSERT_EQ(refusal, "disabled");

    const std::vector<std::string> names = {"start", "bearEgg", "recollectEgg", "disabled", "eliminate01",
                                            "eliminate02", "unlock", "explode", "hintShow", "hintLocate01",
                                            "hintLocate02", "hintLocate03", "hintLocate04", "button",
                                            "popupOpen",   "popupClose"};
    RuloContent::ExpectDistinctAudibleSounds(names, 0.05f, 0.6f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    auto crossings = [&](const std::string& name) {
        auto* clip = Engine::Resources::Load<Engine::AudioClip>("Sounds/" + name);
        std::vector<float> samples(static_cast<std::size_t>(clip->samples() * clip->channels()));
        clip->GetData(samples, 0);
        return Crossings(samples, clip->frequency());
    };
    const double low = crossings("disabled");
    EXPECT_LT(low * 2, crossings("eliminate01"));
    EXPECT_LT(low * 2, crossings("eliminate02"));
    EXPECT_LT(low * 2, crossings("bearEgg"));
}

namespace {

double Luminance(const Engine::Color& c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

TEST_F(GameContentTest, EveryThemeHasItsRecordAndEveryPieceShadeKeepsItsWhiteDigitReadable) {
    RuloContent::RealAssets assets;
    Engine::Debug::ScopedCapture log;
    auto* config = Engine::Resources::Load<Rulo::ThemeConfig>("Theme/ThemeConfig");
    ASSERT_NE(config, nullptr);
    for (int i = 1; i <= 17; ++i) {
        const std::string id = "CM_" + std::to_string(i);
        SCOPED_TRACE(id);
        ASSERT_TRUE(config->HasInfo(id));
        Rulo::ModelTheme* theme = Rulo::StaticTheme::GetModel(id);
        ASSERT_NE(theme, nullptr);
        // The bomb tile is the sprite the table's bomb column names.
        EXPECT_EQ(config->GetInfo(id).sprBombTile.Get(),
                  Engine::Resources::Load<Engine::Sprite>("Sprites/Theme/" + theme->BombBgColor()));
        EXPECT_NE(config->GetInfo(id).sprBombTile.Get(), nullptr);
    }

    // Pieces are shaded between a pair's two colours by number (1 to 9) and carry a white digit:
    // every shade of every pair keeps a contrast of 3 to 1 with it.
    auto* items = Engine::Resources::Load<Rulo::ColorConfig>("ColorConfig/ItemColors");
    ASSERT_NE(items, nullptr);
    ASSERT_GT(items->tableColorUnit.Count(), 1);
    for (int row = 0; row < items->tableColorUnit.Count(); ++row)
        for (int n = 1; n <= 9; ++n) {
            const Engine::Color shade = Rulo::ColorConfig::InterpolateColors(items->tableColorUnit[row], 9, n);
            EXPECT_GE(1.05 / (Luminance(shade) + 0.05), 3.0) << "pair " << row << ", number " << n;
            EXPECT_EQ(shade.a, 1.0f);
        }
    auto* background = Engine::Resources::Load<Rulo::ColorConfig>("ColorConfig/BackgroundColors");
    ASSERT_NE(background, nullptr);
    EXPECT_GT(background->tableColorUnit.Count(), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}
