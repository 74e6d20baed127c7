// The board rules on the 37-cell endless board: one merge resolution (the groups of a placed move
// cleared and their blasts resolved) and one spawn turn (the queue placed, the next numbers drawn and
// announced, the refresh rules run). Positions come from a seeded random game, 512 of each; every
// iteration restores one position (37 cells copied, measured alone in BoardRestore) and runs the step.
// IdleBoardFrame loads the "Game" scene headless at 1280x720 on the null render device, lets its game
// start and settle for 10 s, then times whole idle frames: update, layout, draw-list build, no raster.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Script/RuloTypes.h"
#include "Script/GamePlay/Rules/RuloBoardText.h"
#include "Script/GamePlay/Rules/RuloGameModel.h"

namespace {

using namespace RuloTest;

// A copy by value of the game's changing state. Each cell is {realNumber, realState,
// realStateParam}, each rule {curRuleIndex, nextStep}; path holds cell ids and stays empty for
// spawn positions.
struct Position {
    std::vector<std::array<int, 3>> cells;
    std::vector<int> path;
    std::vector<int> nextNumbers;
    std::vector<int> announcedIds;
    int step = 0;
    std::vector<std::pair<int, int>> rules;
};

Position Take(const RuloGameModel& game) {
    Position p;
    for (const RuloElement* cell : game.level->realElements)
        p.cells.push_back({cell->realNumber, static_cast<int>(cell->realState), cell->realStateParam});
    p.nextNumbers = game.nextNumbers;
    p.announcedIds = game.announcedIds;
    p.step = game.step;
    for (const auto& rule : game.ownedRules) p.rules.emplace_back(rule->curRuleIndex, rule->nextStep);
    return p;
}

// Writes into the existing cells and rules by index, so pointers to cells stay valid. The game
// needs at least as many cells and rules as p. nextNumbers, announcedIds and path are not put
// back; benchmarks that need them read them from the position.
void Restore(RuloGameModel& game, const Position& p) {
    for (std::size_t i = 0; i < p.cells.size(); ++i) {
        RuloElement* cell = game.level->realElements[i];
        cell->realNumber = p.cells[i][0];
        cell->realState = static_cast<RuloState>(p.cells[i][1]);
        cell->realStateParam = p.cells[i][2];
    }
    game.step = p.step;
    for (std::size_t i = 0; i < p.rules.size(); ++i) {
        game.ownedRules[i]->curRuleIndex = p.rules[i].first;
        game.ownedRules[i]->nextStep = p.rules[i].second;
    }
}

struct Positions {
    RuloGameModel game;
    std::vector<Position> moves;   // before a move, with its path
    std::vector<Position> spawns;  // after a move's groups and blasts, before its spawn turn

    // Plays until 512 moves are kept. A played move adds one entry to moves and one to spawns, so
    // the same index in both means the same turn; a lost game or a board without a path adds none
    // and the loop tries again.
    Positions() {
        // A fixed seed gives the same positions in every run, so timings can be compared.
        Engine::Random::InitState(7);
        game.BeginFresh();
        while (moves.size() < 512) {
            if (game.failed) {
                game.BeginFresh();
                continue;
            }
            std::vector<RuloElement*> path = game.RandomPath();
            if (path.empty()) {
                // With no path to play, a bomb on index 18, the middle of 0 to 36, is used before
                // the next try.
                game.UseBomb(game.level->realElements[18]);
                continue;
            }
            Position before = Take(game);
            for (const RuloElement* cell : path) before.path.push_back(cell->id());
            moves.push_back(std::move(before));
            const RuloMoveResult move = RuloMergeRules::ResolveMove(*game.level, path);
            RuloBombRules::ResolveChain(*game.level, move.hits);
            // Taken between the blasts and the spawn turn, the state from which the SpawnTurn
            // benchmark starts.
            spawns.push_back(Take(game));
            game.SpawnTurn();
        }
    }
};

Positions& Shared() {
    // Built on the first call and kept for the process; the benchmarks that use it call this
    // before their timed loops, so the random game is not timed.
    static Positions positions;
    return positions;
}

void BoardRestore(benchmark::State& state) {
    Positions& p = Shared();
    std::size_t i = 0;
    for (auto _ : state) {
        Restore(p.game, p.moves[i++ % p.moves.size()]);
        // Keeps the compiler from dropping the restoring writes as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BoardRestore);

void MergeResolution(benchmark::State& state) {
    Positions& p = Shared();
    std::vector<std::vector<RuloElement*>> paths;
    for (const Position& position : p.moves) {
        std::vector<RuloElement*> path;
        // Ids become pointers once, ahead of the timed loop; Restore keeps the cells, so the
        // pointers hold for every iteration.
        for (int id : position.path) path.push_back(p.game.level->GetElementSafe(id));
        paths.push_back(std::move(path));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % p.moves.size();
        // The step below alters the board, so each iteration restores first; BoardRestore gives
        // the share to subtract.
        Restore(p.game, p.moves[k]);
        const RuloMoveResult move = RuloMergeRules::ResolveMove(*p.game.level, paths[k]);
        benchmark::DoNotOptimize(RuloBombRules::ResolveChain(*p.game.level, move.hits));
    }
}
BENCHMARK(MergeResolution);

void SpawnTurn(benchmark::State& state) {
    Positions& p = Shared();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& position = p.spawns[i++ % p.spawns.size()];
        Restore(p.game, position);
        RuloSpawnPlan plan = RuloSpawnRules::PlanSpawn(*p.game.level, position.nextNumbers, position.announcedIds);
        RuloSpawnRules::ApplySpawn(plan);
        // Drawing and refreshing run only when the queue was placed and cells remain, so
        // iterations that fill the board time just the planning and placing.
        if (!plan.Failed() && !plan.FullAfterPlacing()) {
            benchmark::DoNotOptimize(RuloSpawnRules::DrawNext(*p.game.level, plan.freeCells));
            benchmark::DoNotOptimize(p.game.level->RefreshRules(position.step + 1));
        }
    }
}
BENCHMARK(SpawnTurn);

void SavedBoardRoundTrip(benchmark::State& state) {
    Positions& p = Shared();
    // Restored once, outside the loop: each pass loads the text it has just saved back into the
    // same board.
    Restore(p.game, p.spawns.back());
    for (auto _ : state) {
        const std::string text = RuloBoardText::Save(*p.game.level);
        benchmark::DoNotOptimize(RuloBoardText::Load(*p.game.level, text));
    }
}
BENCHMARK(SavedBoardRoundTrip);

void IdleBoardFrame(benchmark::State& state) {
    // The process id keeps simultaneous runs in separate folders, and the clearing below removes
    // what an earlier process with that id left.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("rulo-bench-board-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Rulo::RegisterTypes();
    Engine::Application::SetPersistentDataPath(data.string());
    Engine::PlayerPrefs::Open((data / "prefs.sqlite3").string());
    Engine::Resources::SetAssetsFolder(BOARD_ASSETS_DIR);
    Engine::Screen::SetPlatformSize(1280, 720, 96.0f);
    Engine::Random::InitState(1);
    Engine::FrameLoop::Reset();
    Engine::Input::Install();
    Engine::RenderPipeline::Install();
    if (!Engine::SceneManager::LoadScene("Game")) {
        state.SkipWithError("the Game scene does not load");
        return;
    }
    Engine::SceneManager::RunPendingLoads();
    // 600 steps of 1/60 s give the 10 s of settling, in game time.
    for (int i = 0; i < 600; ++i) Engine::FrameLoop::Step(1.0 / 60.0);
    for (auto _ : state) Engine::FrameLoop::Step(1.0 / 60.0);
    // Shut down first, since the folder removed next holds the preferences database opened above.
    Engine::Runtime::Shutdown();
    std::filesystem::remove_all(data);
}
BENCHMARK(IdleBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
