/*
 * Checks typed lookup by name in a parameter asset. A test that wants an asset writes it as JSON
 * before its first read, because the tables are built once and later getters reuse them. The
 * getters are then compared with the authored rows or with the neutral results: -1 for integers
 * and floats, empty text for strings, 0.0 for doubles. A scoped log capture beside them shows when
 * a failed lookup or a repeated row is reported.
 */
#include "QvTools/GlobalParm/GlobalParams.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Params = QvTool::GlobalParams;

namespace {

// The fixture takes the name GlobalParams for its tests, so the class under test is reached
// through the alias Params.
class GlobalParams : public QvToolsTest {
protected:
    /// Writes the asset with these rows (JSON arrays).
    void WriteAsset(const std::string& ints, const std::string& floats, const std::string& strings) {
        // The arguments are pasted into the document unchecked. A kind without rows must be passed
        // as "[]", since an empty argument would leave malformed JSON.
        assets.Write("Resources/GlobalParams.asset.json", R"({"type": "QvTool.GlobalParams", "intParams": )" + ints +
                                                              R"(, "floatParams": )" + floats + R"(, "stringParams": )" +
                                                              strings + "}");
    }

    static std::size_t Lines(const Engine::Debug::ScopedCapture& log, LogType type, const std::string& text) {
        std::size_t count = 0;
        // Each comparison adds 0 or 1. The whole text must be equal, so a longer line that merely
        // holds the text does not count.
        for (const auto& record : log.records()) count += record.type == type && record.text == text;
        return count;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees the rows another one
    // wrote.
    AssetFolder assets;
};

}  // namespace

TEST_F(GlobalParams, FirstRowOfANameWinsAndTheRepeatIsLoggedOnceAtLoad) {
    // OpenGuide appears with 0 and then 1, so reading 0 proves the first row won. Shared stands in
    // two tables of different kinds to show that this is no repeat.
    WriteAsset(R"([{"name": "OpenGuide", "value": 0}, {"name": "OpenGuide", "value": 1}, {"name": "Shared", "value": 7}])",
               R"([{"name": "Speed", "value": 1.5}])", R"([{"name": "Shared", "value": "text"}])");
    // The capture must be open before the first getter, because that call builds the tables and
    // logs the repeated name.
    Engine::Debug::ScopedCapture log;

    EXPECT_EQ(Params::GetInt("OpenGuide"), 0);
    EXPECT_EQ(Params::GetInt("OpenGuide"), 0);
    EXPECT_EQ(Lines(log, LogType::Log, "has key OpenGuide"), 1u) << "the tables are built once";
    // A total of one also shows that Shared was not reported as a repeat.
    EXPECT_EQ(log.records().size(), 1u);

    EXPECT_FLOAT_EQ(Params::GetFloat("Speed"), 1.5f);
    EXPECT_EQ(Params::GetInt("Shared"), 7) << "integers and strings are separate name spaces";
    EXPECT_EQ(Params::GetString("Shared"), "text");
    EXPECT_TRUE(Params::HasInt("OpenGuide"));
    EXPECT_TRUE(Params::HasFloat("Speed"));
    EXPECT_TRUE(Params::HasString("Shared"));
}

TEST_F(GlobalParams, MissingNamesReadNeutralWithOneLinePerCall) {
    WriteAsset(R"([{"name": "OpenGuide", "value": 1}])", "[]", R"([{"name": "soundDiable_Puzzle", "value": "disabled"}])");
    Engine::Debug::ScopedCapture log;

    EXPECT_EQ(Params::GetInt("soundDiable_Puzzle"), -1) << "a string row is not an integer";
    EXPECT_EQ(Params::GetInt("openguide"), -1) << "names are case-sensitive";
    EXPECT_FLOAT_EQ(Params::GetFloat("OpenGuide"), -1.0f);
    EXPECT_EQ(Params::GetString("OpenGuide"), "");
    EXPECT_EQ(Lines(log, LogType::Log, "Don't find int with soundDiable_Puzzle"), 1u);
    EXPECT_EQ(Lines(log, LogType::Log, "Don't find int with openguide"), 1u);
    EXPECT_EQ(Lines(log, LogType::Log, "Don't find float with OpenGuide"), 1u);
    EXPECT_EQ(Lines(log, LogType::Log, "Don't find str with OpenGuide"), 1u);

    // Emptied so that the check below sees just what the Has calls log.
    log.Clear();
    EXPECT_FALSE(Params::HasInt("soundDiable_Puzzle"));
    EXPECT_FALSE(Params::HasFloat("OpenGuide"));
    EXPECT_FALSE(Params::HasString("OpenGuide"));
    EXPECT_TRUE(log.records().empty()) << "the Has tests never log";
}

TEST_F(GlobalParams, WithoutTheAssetEveryGetterSaysSoAndHasIsSilent) {
    Engine::Debug::ScopedCapture log;

    EXPECT_FALSE(Params::HasInt("OpenGuide"));
    EXPECT_FALSE(Params::HasString("soundDiable_Puzzle"));
    EXPECT_TRUE(log.records().empty()) << "no line at all, not even the resource cache's";

    EXPECT_EQ(Params::instance(), nullptr);
    EXPECT_EQ(Params::GetInt("OpenGuide"), -1) << "a reader testing for not zero sees the tutorial on";
    EXPECT_EQ(Params::GetInt("OpenGuide"), -1);
    EXPECT_FLOAT_EQ(Params::GetFloat("Speed"), -1.0f);
    EXPECT_EQ(Params::GetString("soundDiable_Puzzle"), "");
    EXPECT_EQ(Params::GetDouble("Ratio"), 0.0);
    // Five getter calls give five lines: two GetInt and one each of GetFloat, GetString and
    // GetDouble. The instance() call adds none.
    EXPECT_EQ(Lines(log, LogType::Log, "Don't find instance"), 5u);
    EXPECT_EQ(log.records().size(), 5u);
}

TEST_F(GlobalParams, AnAssetOfAnotherTypeCountsAsMissing) {
    // This file has the same resource name but loads as another type, which must read as an absent
    // asset and not as an error.
    assets.Write("Resources/GlobalParams.template.json", R"({"name": "GlobalParams"})");
    Engine::Debug::ScopedCapture log;

    EXPECT_EQ(Params::GetInt("OpenGuide"), -1);
    EXPECT_TRUE(log.Contains(LogType::Log, "Don't find instance"));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(GlobalParams, GetDoubleReadsDecimalTextTheSameEverywhere) {
    // Outer blanks, a sign and an exponent are accepted. A comma is neither a decimal nor a
    // grouping mark here, and one stray character spoils the whole text: "2.5x" reads 0.0, not
    // 2.5.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2.5", 2.5},   {"-0.125", -0.125}, {"+4", 4.0},  {" 3.75\t", 3.75}, {"1e3", 1000.0}, {"2.5E-1", 0.25},
        {"2,5", 0.0},   {"1,000", 0.0},     {"abc", 0.0}, {"2.5x", 0.0},     {"", 0.0},      {"+-1", 0.0},
    };
    nlohmann::json rows = nlohmann::json::array();
    // Rows are named by index, n0 to n11, so the loop below can find each case again.
    for (std::size_t i = 0; i < std::size(cases); ++i) rows.push_back({{"name", "n" + std::to_string(i)}, {"value", cases[i].text}});
    WriteAsset("[]", "[]", rows.dump());

    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(Params::GetDouble("n" + std::to_string(i)), cases[i].value) << "text '" << cases[i].text << "'";
    Engine::Debug::ScopedCapture log;
    // The double is read through the string table, hence the "str" in the logged line.
    EXPECT_EQ(Params::GetDouble("Missing"), 0.0);
    EXPECT_TRUE(log.Contains(LogType::Log, "Don't find str with Missing"));
}

TEST_F(GlobalParams, TheAuthoredAssetHoldsEveryNamedParameterAtQuietDefaults) {
    // Turns away from the fixture's folder, so the reads below meet the authored asset and not one
    // written by a test.
    Engine::Resources::SetAssetsFolder("");
    Engine::Debug::ScopedCapture log;
    const struct {
        const char* name;
        int value;
    } ints[] = {
        {"OpenGuide", 1},      {"SimulationPlatform", 0},   {"InputKeyLog", 0}, {"CursorCtrlLog", 0},
        {"GameInputDeviceLog", 0}, {"PuzzleFinishPanelLog", 0}, {"GuideLog", 0},    {"RuloCtrlLog", 0},
    };
    for (const auto& row : ints) EXPECT_EQ(Params::GetInt(row.name), row.value) << row.name;
    EXPECT_EQ(Params::GetString("soundDiable_Puzzle"), "disabled");
    EXPECT_TRUE(log.records().empty()) << "no duplicate row, nothing missing";
}
