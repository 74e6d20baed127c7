// The soak: 20,000 random legal moves on the board rules with a fixed seed, games after games, with
// the power-up bomb when no move is left and one revive per game. After every turn the board must
// hold together: holes untouched, numbers and states in range, the score equal to the sum of the
// groups cleared, the free cells accounted for by every hit and placement, the announced cells free,
// and the saved board text loading back into a fresh level as the same board.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoardText.h"
#include "Script/GamePlay/Rules/RuloGameModel.h"

using namespace RuloTest;

namespace {

constexpr int kMoves = 20000;

// Counts free cells as the spawn rules list them, so that Check can hold this list against its own
// count of numbered cells.
int FreeCount(const SObj_RuloLevel& level) { return static_cast<int>(RuloSpawnRules::GenernalNumList(level).size()); }

/// Cells a list of hits emptied: pieces whose hit was no ice hit.
int Freed(const std::vector<RuloHit>& hits) {
    // A hit on ice leaves the piece where it is, and a hit with numberBefore 0 met an empty cell,
    // so neither frees anything. Hits on a plain 3, an iced 3 and an empty cell give 1.
    int freed = 0;
    for (const RuloHit& hit : hits)
        if (hit.numberBefore > 0 && hit.state != RuloState::Ice) ++freed;
    return freed;
}

// Sums over the waves of a chain. A cell hit by two waves is counted once only if the later hit
// carries numberBefore 0, so hits have to record the number at the moment they land.
int Freed(const std::vector<RuloBlastWave>& waves) {
    int freed = 0;
    for (const RuloBlastWave& wave : waves) freed += Freed(wave.hits);
    return freed;
}

// Compares a game with totals the caller keeps on its own. It holds pointers into the level it was
// built from, so it must check the game that owns that level, and the game must keep the same
// level object through new games and revives.
class SoakChecker {
public:
    // Holes are picked by the authored number -1 before the game runs, so a cell that turns into a
    // hole later is not in the list and fails the range check instead.
    explicit SoakChecker(const SObj_RuloLevel& level) : mirror(MakeEndlessBoard()) {
        for (const auto& cell : level.elements)
            if (cell->number == -1) holes.push_back(cell.get());
    }

    // Stops at the first broken rule and returns its message, so the order matters: cell values
    // come first, then the counts, the score, the announced cells and the saved text. Later steps
    // can rely on the earlier ones, and a test that breaks one rule must leave the rules before it
    // intact.
    testing::AssertionResult Check(const RuloGameModel& game, int expectedFree, long long expectedScore) {
        const SObj_RuloLevel& level = *game.level;
        // The raw fields are compared as well as Number(), so a value written into a hole is found
        // even where Number() still answers -1.
        for (const RuloElement* hole : holes)
            if (hole->Number() != -1 || hole->realNumber != 0 || hole->realState != RuloState::None || hole->realStateParam != 0)
                return testing::AssertionFailure() << "a hole changed at " << hole->ToLog2();
        if (level.realElements.size() != 37u) return testing::AssertionFailure() << level.realElements.size() << " cells in play";
        int pieces = 0;
        for (const RuloElement* cell : level.realElements) {
            const int n = cell->Number();
            const auto state = static_cast<int>(cell->State());
            // Zero is an empty cell and maxNum itself is allowed. A hole among the cells in play
            // would answer -1 and fail here.
            if (n < 0 || n > level.maxNum) return testing::AssertionFailure() << "number " << n << " at " << cell->ToLog2();
            if (state < 0 || state > 2) return testing::AssertionFailure() << "state " << state << " at " << cell->ToLog2();
            if (cell->StateParam() < 0) return testing::AssertionFailure() << "parameter " << cell->StateParam() << " at " << cell->ToLog2();
            // Ice needs a piece under it and at least one hit left. A negative parameter has
            // already been reported by the line before, so what fails here is a 0 or an empty
            // cell.
            if (cell->State() == RuloState::Ice && (cell->StateParam() < 1 || n == 0))
                return testing::AssertionFailure() << "ice without hits or piece at " << cell->ToLog2();
            if (n > 0) ++pieces;
        }
        // The two counts come from different code, the spawn rules and the numbers on the cells. A
        // fresh board gives 34 free and 3 pieces. Only when they agree is the free count compared
        // with the caller's.
        const int free = FreeCount(level);
        if (free + pieces != 37) return testing::AssertionFailure() << free << " free and " << pieces << " pieces";
        if (free != expectedFree) return testing::AssertionFailure() << free << " free cells, " << expectedFree << " accounted for";
        if (game.score != expectedScore) return testing::AssertionFailure() << "score " << game.score << ", groups " << expectedScore;
        // Once the game has failed, the announced cells and the queue are not checked, since a
        // full board may have no room for them.
        if (!game.failed) {
            // The set drops repeated ids, so a smaller size means that one cell was announced
            // twice.
            std::set<int> announced(game.announcedIds.begin(), game.announcedIds.end());
            if (announced.size() != game.announcedIds.size()) return testing::AssertionFailure() << "a cell announced twice";
            for (int id : game.announcedIds)
                if (!level.GetElementSafe(id) || !level.GetElementSafe(id)->IsEmpty()) return testing::AssertionFailure() << "announced " << id << " is taken";
            if (game.nextNumbers.size() != 3u) return testing::AssertionFailure() << game.nextNumbers.size() << " numbers queued";
        }
        // The text is loaded over whatever the previous check left in the mirror, so a load that
        // fails to reset a cell shows up as a difference. Cells are paired by index, and comparing
        // ids proves that both levels list them in the same order.
        const std::string text = RuloBoardText::Save(level);
        if (!RuloBoardText::Load(*mirror, text)) return testing::AssertionFailure() << "the saved board does not load: " << text;
        for (std::size_t i = 0; i < level.realElements.size(); ++i) {
            const RuloElement& a = *level.realElements[i];
            const RuloElement& b = *mirror->realElements[i];
            if (a.id() != b.id() || a.realNumber != b.realNumber || a.realState != b.realState || a.realStateParam != b.realStateParam)
                return testing::AssertionFailure() << "the saved board loads " << a.ToLog2() << " as another cell: " << text;
        }
        return testing::AssertionSuccess();
    }

private:
    std::unique_ptr<SObj_RuloLevel> mirror;
    std::vector<const RuloElement*> holes;
};

}  // namespace

using RuloSoak = QvToolsTest;

// Each pass of the loop plays one turn: a revive, a new game, a move or a bomb. Only moves count
// towards kMoves. The expected totals come from the records the game keeps of its last turn, never
// from the board after the turn, so a record that disagrees with the board fails the check.
TEST_F(RuloSoak, TwentyThousandRandomMovesKeepTheBoardSound) {
    Engine::Random::InitState(20261228);
    RuloGameModel game;
    SoakChecker checker(*game.level);
    game.BeginFresh();
    long long expectedScore = 0;
    // BeginFresh puts 3 pieces on the 37 cells.
    ASSERT_TRUE(checker.Check(game, 34, expectedScore));

    int moves = 0, games = 1, bombs = 0, revives = 0, iceHits = 0, blasts = 0;
    while (moves < kMoves) {
        const int freeBefore = FreeCount(*game.level);
        std::ostringstream what;
        // The first failure of a game is revived and the next one ends it. This needs BeginFresh
        // to set revives back to 0, or the run could not collect more than one revive. A revive
        // keeps the score, so expectedScore is reset only for a new game.
        if (game.failed && game.revives == 0) {
            ++revives;
            what << "revive";
            game.Revive();
        } else if (game.failed) {
            ++games;
            what << "new game";
            expectedScore = 0;
            game.BeginFresh();
        } else if (std::vector<RuloElement*> path = game.RandomPath(); !path.empty()) {
            ++moves;
            what << "move " << moves << " from " << path.front()->ToLog2() << " over " << path.size() << " cells";
            game.Move(path);
            // A group of three 4s adds 12. The sum is taken right after the move, while lastMove
            // still describes it.
            for (auto [num, count] : game.lastMove.groups) expectedScore += static_cast<long long>(num) * count;
            for (const RuloHit& hit : game.lastMove.hits) iceHits += hit.state == RuloState::Ice;
        } else {
            ++bombs;
            // The bomb may land on an empty cell, which is why the free count below rises only if
            // lastDrop had a number before.
            RuloElement* cell = game.level->realElements[static_cast<std::size_t>(Engine::Random::Range(0, 37))];
            what << "bomb on " << cell->ToLog2();
            game.UseBomb(cell);
        }
        blasts += static_cast<int>(game.lastWaves.size());
        // Every change of a cell's emptiness is a hit, a lone head taking its number, or a placement.
        int expectedFree = what.str() == "new game" ? 37 : freeBefore;
        // All the records are read after every kind of turn, so a turn has to clear those it does
        // not fill, or old hits would be counted again. With 20 cells free, a move that clears two
        // plain pieces, gives a lone head its number and spawns 3 leaves 20 + 2 - 3 - 1 = 18.
        expectedFree += Freed(game.lastMove.hits) + Freed(game.lastWaves) - static_cast<int>(game.lastSpawn.placements.size());
        if (game.lastMove.plan.HeadTakesNumber()) --expectedFree;
        if (game.lastDrop.cell && game.lastDrop.numberBefore > 0) ++expectedFree;
        ASSERT_TRUE(checker.Check(game, expectedFree, expectedScore)) << what.str() << " in game " << games;
    }
    // The run went through every kind of turn the board has.
    EXPECT_GT(games, 10);
    EXPECT_GT(revives, 10);
    EXPECT_GT(bombs, 0);
    EXPECT_GT(iceHits, 0);
    EXPECT_GT(blasts, 0);
    RecordProperty("games", games);
}

// Each invariant of the soak, broken on purpose once, must fail the check.
TEST_F(RuloSoak, TheCheckCatchesEachBrokenInvariant) {
    // The message is a fragment of the failure text, so a case passes only if the intended rule
    // caught the damage and not some other one.
    struct Case {
        const char* name;
        void (*breakIt)(RuloGameModel&, int& free, long long& score);
        const char* message;
    } cases[] = {
        {"a piece on a hole", [](RuloGameModel& g, int&, long long&) { At(*g.level, 1, 1)->realNumber = 4; }, "a hole changed"},
        {"a number past maxNum", [](RuloGameModel& g, int&, long long&) { g.level->realElements[0]->realNumber = 10; }, "number 10"},
        {"a state out of range", [](RuloGameModel& g, int&, long long&) { g.level->realElements[0]->realState = static_cast<RuloState>(5); }, "state 5"},
        {"ice with no hits left", [](RuloGameModel& g, int&, long long&) { g.level->realElements[0]->SetState(RuloState::Ice, 0); }, "ice without"},
        {"a score off the groups", [](RuloGameModel&, int&, long long& score) { score += 1; }, "score"},
        {"a free cell unaccounted for", [](RuloGameModel&, int& free, long long&) { free += 1; }, "accounted for"},
        {"an announced cell taken", [](RuloGameModel& g, int& free, long long&) { g.level->GetElementSafe(g.announcedIds[0])->Number(2); --free; }, "is taken"},
        {"a negative state parameter", [](RuloGameModel& g, int&, long long&) { g.level->realElements[0]->realStateParam = -1; }, "parameter -1"},
    };
    for (const Case& c : cases) {
        Engine::Random::InitState(3);
        RuloGameModel game;
        SoakChecker checker(*game.level);
        game.BeginFresh();
        int free = 34;
        long long score = 0;
        // The untouched game has to pass first; otherwise the failure below would prove nothing.
        ASSERT_TRUE(checker.Check(game, free, score)) << c.name;
        // Free and score go in by reference so that a case can break the totals or keep them
        // right. The taken announced cell lowers free to 33 to match its 4 pieces, which lets the
        // check get as far as the announced cells.
        c.breakIt(game, free, score);
        Engine::Debug::ScopedCapture quiet;
        const testing::AssertionResult result = checker.Check(game, free, score);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << c.name << ": " << result.message();
    }
}
