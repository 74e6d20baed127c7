#pragma once
// Save-record tests: a fresh preference store and data folder in a temp folder, a fixed local
// clock, and LocalTools forgotten before and after each test. The test records live here.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/LocalData/LocalData.h"
#include "QvTools/LocalData/LocalTools.h"
#include "QvTools/QvToolsTest.h"

namespace LocalDataTestRecords {

enum class ED_Score { LevelScore, TotalScore, HighestScore };
enum class ED_Text { Value };

}  // namespace LocalDataTestRecords

// The names come before the record classes, which list their keys from them.
ENGINE_ENUM_NAMES(LocalDataTestRecords::ED_Score, LevelScore, TotalScore, HighestScore)
ENGINE_ENUM_NAMES(LocalDataTestRecords::ED_Text, Value)

namespace LocalDataTestRecords {

// A record with defaults, a cache it must drop on reload, and a counted save hook.
class ScoreData : public QvTool::LocalData<ScoreData, ED_Score> {
public:
    static constexpr std::string_view fullName = "Test.ScoreData";
    using LocalData::GetDefaultValue;
    std::string GetDefaultValue(ED_Score key) override {
        return key == ED_Score::HighestScore ? "1" : LocalData::GetDefaultValue(key);
    }

    // The cached truth of TotalScore, written back into its key by SaveData.
    int cachedTotal = -1;
    int CachedTotal() {
        if (cachedTotal < 0) cachedTotal = GetInt(ED_Score::TotalScore);
        return cachedTotal;
    }
    void OnReload() override { cachedTotal = -1; }
    std::string SaveData() override {
        if (cachedTotal >= 0) SetData(ED_Score::TotalScore, std::to_string(cachedTotal));
        return LocalData::SaveData();
    }
};

class TextData : public QvTool::LocalData<TextData, ED_Text> {
public:
    static constexpr std::string_view fullName = "Test.TextData";
};

}  // namespace LocalDataTestRecords

class SaveRecordTest : public QvToolsTest {
protected:
    static constexpr std::int64_t kNoon = 638397072000000000;  // 2024-01-01 12:00:00

    void SetUp() override {
        QvToolsTest::SetUp();
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("rulo-localdata-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
        Engine::Application::SetPersistentDataPath(dir.string());
        QvTool::LocalTools::Reset();
        now = {kNoon};
        QvTool::LocalDateTime::clock = [this] { return now; };
    }
    void TearDown() override {
        QvTool::LocalTools::Reset();
        QvTool::LocalDateTime::clock = nullptr;
        Engine::PlayerPrefs::Reset();
        Engine::Application::Reset();
        std::filesystem::remove_all(dir);
        QvToolsTest::TearDown();
    }

    /// Forgets the records and LocalTools, as a new run would; the store keeps its entries.
    static void Restart() { QvTool::LocalTools::Reset(); }

    std::filesystem::path dir;
    QvTool::LocalDateTime now;
};
