// Grid queries on a 61-cell hex board: a hexagon of side 5 (rows of 5 to 9 cells) inside a 9 x 9
// level, the other 20 positions holes, as the game stores its board. Neighbour and ring queries
// for every board cell, and a level-text round trip of the whole board. The neighbour query runs
// beside a bare 9 x 9 lookup of the same cells (the baseline it is read against).

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "QvSystem/Puzzle/BaseElement_Hex.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid_Hex.h"

namespace {

class BenchCell : public QvPuzzle::BaseElement_Hex {
public:
    int number = 0;
    int state = 0;
    int stateParam = 1;

    std::string OnSerialization() const override {
        if (number < 0) return {};
        return std::to_string(number) + "|" + std::to_string(state) + "|" + std::to_string(stateParam);
    }
    void Deserialization(const std::vector<std::string>& infos) override {
        if (infos.size() > 2) {
            number = std::stoi(infos[0]);
            state = std::stoi(infos[1]);
            stateParam = std::stoi(infos[2]);
        }
    }
};

using BenchLevel = QvPuzzle::_SObj_BaseGrid_Hex<BenchCell>;

struct Board {
    BenchLevel level;
    std::vector<BenchCell*> cells;  // the 61 playable cells

    Board() {
        level.row = 9;
        level.colume = 9;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) level.SetElement(r, c)->number = -1;
        const BenchCell* centre = level.GetElementSafe(5, 5);
        for (int radius = 0; radius <= 4; ++radius)
            for (BenchCell* cell : level.GetCircleElements(centre, radius)) cells.push_back(cell);
        int n = 0;
        for (BenchCell* cell : cells) cell->number = (n++ % 7) + 1;
    }
};

void NeighbourQuery(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        for (const BenchCell* cell : board.cells) benchmark::DoNotOptimize(board.level.GetAroundElements(cell));
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * board.cells.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(NeighbourQuery);

// The allocation-free form the board rules use.
void NeighbourQueryInPlace(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        for (const BenchCell* cell : board.cells) benchmark::DoNotOptimize(board.level.GetAround(cell));
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * board.cells.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(NeighbourQueryInPlace);

// The same six neighbours from a plain 9 x 9 table of cell pointers into a caller's array.
struct BareAround {
    std::array<BenchCell*, 6> cells{};
    int count = 0;
};

void BareNeighbourLookup(benchmark::State& state) {
    Board board;
    std::array<std::array<BenchCell*, 9>, 9> table{};
    for (BenchCell* cell : board.cells) table[cell->row - 1][cell->colume - 1] = cell;
    const bool indentFirstRow = board.level.indentFirstRow;
    auto at = [&table](int r, int c) -> BenchCell* {
        return r >= 1 && r <= 9 && c >= 1 && c <= 9 ? table[r - 1][c - 1] : nullptr;
    };
    for (auto _ : state) {
        for (const BenchCell* cell : board.cells) {
            BareAround around;
            const int r = cell->row;
            const int c = cell->colume;
            const int side = ((r % 2 != 0) == indentFirstRow) ? 1 : -1;
            for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, side}, {1, side}})
                if (BenchCell* found = at(r + dr, c + dc)) around.cells[around.count++] = found;
            benchmark::DoNotOptimize(around);
        }
    }
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * board.cells.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BareNeighbourLookup);

void RingQuery(benchmark::State& state) {
    Board board;
    const int radius = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (const BenchCell* cell : board.cells) benchmark::DoNotOptimize(board.level.GetCircleElements(cell, radius));
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * board.cells.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RingQuery)->DenseRange(2, 4);

void LevelTextRoundTrip(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        const std::string text = board.level.Serialization();
        benchmark::DoNotOptimize(board.level.Deserialization(text));
    }
}
BENCHMARK(LevelTextRoundTrip);

}  // namespace

BENCHMARK_MAIN();
