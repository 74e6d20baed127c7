// The save path at game size: one record of 13 keys (a 61-cell board text and merge statistics
// among them), written by LocalTools::SaveAllData through the SQLite preference store, and read back.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "QvTools/LocalData/LocalData.h"
#include "QvTools/LocalData/LocalTools.h"

namespace BenchSave {
enum class ED_Game {
    LevelScore, TotalScore, HighestScore, BoardText, NextNumbers, StepCount, MergeCounts,
    MaxMerge, BombCount, DailyRewardDay, GuideStep, ThemeIndex, SoundSettings,
};
}  // namespace BenchSave

ENGINE_ENUM_NAMES(BenchSave::ED_Game, LevelScore, TotalScore, HighestScore, BoardText, NextNumbers, StepCount,
                  MergeCounts, MaxMerge, BombCount, DailyRewardDay, GuideStep, ThemeIndex, SoundSettings)

namespace BenchSave {

class GameData : public QvTool::LocalData<GameData, ED_Game> {
public:
    static constexpr std::string_view fullName = "Bench.GameData";
};

// A full board: 61 cells "index:number:state", and merge counts per number.
void Fill(GameData& data) {
    std::string board;
    for (int cell = 1; cell <= 61; ++cell) {
        if (cell > 1) board += '|';
        board.append(std::to_string(cell)).append(":").append(std::to_string(cell % 9 + 1)).append(":0");
    }
    data.SetData(ED_Game::BoardText, board);
    data.SetData(ED_Game::MergeCounts,
                 R"({"1":"412", "2":"233", "3":"120", "4":"61", "5":"30", "6":"12", "7":"5", "8":"2", "9":"1"})");
    data.SetData(ED_Game::NextNumbers, "3,7,1");
    data.SetData(ED_Game::SoundSettings, "1|0.8|0.6");
    data.SetData(ED_Game::HighestScore, "18230");
}

struct Store {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rulo-bench-save-" + std::to_string(getpid()));
    Store() {
        std::filesystem::create_directories(dir);
        Engine::PlayerPrefs::Open((dir / "prefs.sqlite3").string());
        QvTool::LocalTools::Reset();
        Fill(GameData::instance());
        QvTool::LocalTools::SaveAllData();
    }
    ~Store() {
        QvTool::LocalTools::Reset();
        Engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(dir);
    }
};

// Every iteration changes a score, so the store really writes the record and the time table.
void SaveAllData(benchmark::State& state) {
    Store store;
    GameData& data = GameData::instance();
    for (auto _ : state) {
        data.AddInt(ED_Game::TotalScore, 10);
        QvTool::LocalTools::SaveAllData();
    }
}
BENCHMARK(SaveAllData)->Unit(benchmark::kMicrosecond);

// The record reloaded from the store's entry: lookup, parse and every key set.
void LoadRecord(benchmark::State& state) {
    Store store;
    GameData& data = GameData::instance();
    for (auto _ : state) {
        data.LoadData();
        benchmark::DoNotOptimize(data.GetData(ED_Game::BoardText));
    }
}
BENCHMARK(LoadRecord)->Unit(benchmark::kMicrosecond);

// A run's first access: the store file opened and read, the slot and time table set up, the record loaded.
void LoadAtStartUp(benchmark::State& state) {
    Store store;
    const std::string path = (store.dir / "prefs.sqlite3").string();
    for (auto _ : state) {
        QvTool::LocalTools::Reset();
        Engine::PlayerPrefs::Reset();
        Engine::PlayerPrefs::Open(path);
        benchmark::DoNotOptimize(GameData::instance().GetData(ED_Game::BoardText));
    }
}
BENCHMARK(LoadAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace BenchSave

BENCHMARK_MAIN();
