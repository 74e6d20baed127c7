#pragma once
// RuloGameModel: an endless game played on the board rules alone, without scene, frames or effects, in
// the order the board runs them: a move's groups are cleared, their blasts resolve, then the spawn
// turn places the queue and its closing step draws and announces the next numbers, runs the refresh
// rules and counts the step. Failure offers one revive per game. Used by the soak test and
// bench/board, so both play the same game.

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Script/GamePlay/Rules/RuloBombRules.h"
#include "Script/GamePlay/Rules/RuloMergeRules.h"
#include "Script/GamePlay/Rules/RuloPathRules.h"
#include "Script/GamePlay/Rules/RuloReviveRules.h"
#include "Script/GamePlay/Rules/RuloSpawnRules.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

namespace RuloTest {

using namespace Rulo;

class RuloGameModel {
public:
    std::unique_ptr<SObj_RuloLevel> level = MakeEndlessBoard();
    std::vector<std::unique_ptr<SObj_RefreshRules>> ownedRules;
    std::vector<int> nextNumbers;
    std::vector<int> announcedIds;
    int score = 0;
    int step = 0;
    int revives = 0;
    bool failed = false;

    // What the last operation did, for the invariants.
    RuloMoveResult lastMove;
    std::vector<RuloBlastWave> lastWaves;
    RuloSpawnPlan lastSpawn;
    /// The cell a bomb was dropped on and what it held; no cell when none was dropped.
    RuloHit lastDrop;

    RuloGameModel() {
        level->genernalNumsOnStart = true;
        AddRule(RuloState::Ice, {{8, 6, 1, 3}, {30, 5, 2, 4}, {60, 4, 3, 4}}).cdnLimitMinWithAbs = {true, 1};
        AddRule(RuloState::Bomb, {{20, 10, 1, 2}, {50, 7, 2, 2}});
    }

    SObj_RefreshRules& AddRule(RuloState state, std::vector<StepInfo> rows) {
        auto rule = std::make_unique<SObj_RefreshRules>();
        rule->targetState = state;
        rule->RuleInfos.Rows = std::make_shared<TableStep::RowList>(std::move(rows));
        level->rules.emplace_back(rule.get());
        ownedRules.push_back(std::move(rule));
        return *ownedRules.back();
    }

    /// A fresh game: the design board, the first numbers placed at once, the next ones announced.
    void BeginFresh() {
        level->ResetInfos(false);
        score = 0;
        step = 0;
        revives = 0;
        failed = false;
        lastMove = {};
        lastWaves.clear();
        lastDrop = {};
        nextNumbers = level->GenernalNumbers();
        announcedIds.clear();
        SpawnTurn();
    }

    /// The spawn turn and, when a free cell is left, its closing step.
    void SpawnTurn() {
        lastSpawn = RuloSpawnRules::PlanSpawn(*level, nextNumbers, announcedIds);
        RuloSpawnRules::ApplySpawn(lastSpawn);
        if (lastSpawn.Failed() || lastSpawn.FullAfterPlacing()) {
            failed = true;
            return;
        }
        std::vector<RuloElement*> freeCells = lastSpawn.freeCells;
        RuloNextDraw draw = RuloSpawnRules::DrawNext(*level, freeCells);
        nextNumbers = std::move(draw.numbers);
        announcedIds = std::move(draw.announcedIds);
        level->RefreshRules(step + 1);
        ++step;
    }

    /// Places a move, resolves its blasts and takes the spawn turn.
    void Move(const std::vector<RuloElement*>& path) {
        lastMove = RuloMergeRules::ResolveMove(*level, path);
        lastDrop = {};
        for (auto [num, count] : lastMove.groups) score += RuloMergeRules::GroupScore(num, count);
        lastWaves = RuloBombRules::ResolveChain(*level, lastMove.hits);
        SpawnTurn();
    }

    /// The power-up bomb on a cell; a spawn turn follows when no move is left.
    void UseBomb(RuloElement* cell) {
        lastMove = {};
        lastDrop = {cell, cell->Number(), RuloState::Bomb};
        lastWaves = RuloBombRules::DropBomb(*level, cell);
        lastSpawn = {};
        if (RuloBombRules::IsEmptyMap(*level)) SpawnTurn();
    }

    /// The revive: random plain pieces cleared, a bomb on the busiest cell, then a spawn turn.
    void Revive() {
        ++revives;
        failed = false;
        lastMove = {};
        lastSpawn = {};
        lastMove.hits = RuloMergeRules::HitGroup(RuloReviveRules::GetRandomNumItems(*level, 8));
        const RuloBombTarget target = RuloReviveRules::FindBombTarget(*level);
        lastDrop = {target.cell, target.cell->Number(), RuloState::Bomb};
        lastWaves = RuloBombRules::DropBomb(*level, target.cell);
        SpawnTurn();
    }

    /// A random legal path: a random movable piece walked through random free cells, at least one step
    /// and at most N - 1; empty when no piece can move.
    std::vector<RuloElement*> RandomPath() {
        std::vector<RuloElement*> starts;
        for (RuloElement* cell : level->realElements)
            if (RuloPathRules::CanStart(cell)) starts.push_back(cell);
        while (!starts.empty()) {
            const int pick = Engine::Random::Range(0, static_cast<int>(starts.size()));
            RuloElement* start = starts[static_cast<std::size_t>(pick)];
            starts.erase(starts.begin() + pick);
            std::vector<RuloElement*> path{start};
            const int length = Engine::Random::Range(2, start->Number() + 1);
            while (static_cast<int>(path.size()) < length) {
                std::vector<RuloElement*> next;
                for (RuloElement* near : level->GetAroundElements(path.back()))
                    if (RuloPathRules::OnEnter(*level, path, near) == RuloPathStep::Add) next.push_back(near);
                if (next.empty()) break;
                path.push_back(next[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(next.size())))]);
            }
            if (path.size() >= 2) return path;
        }
        return {};
    }
};

}  // namespace RuloTest
