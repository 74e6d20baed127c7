// The headless game scripts of this folder, checked on the screenshots they make. CTest runs `rulo`
// with each script (rulo.GameMoveScript, rulo.GameFillScript, each on an empty data dir) and then
// these checks with RULO_GAME_SHOTS naming the folder the screenshots were written to; without it
// there is nothing to check and the tests skip.
//
// Pixels are read where the game's layout puts them: the canvas scales by min(width, height) / 1080
// and the board by 0.6 more, so a cell is 0.4 x 224 pixels wide at 1280x720 and at 720x1280 alike.
// A cell is told by the colour just left of and below its centre (clear of the digit): the tile's,
// a piece's face, or something else (an ice veil, a bomb frame, an effect).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Color.h"
#include "Engine/Platform/Image/ImageCodec.h"

namespace {

using Cell = std::pair<int, int>;  // (row, colume)

enum class Look { Tile, Piece, Other };

constexpr Engine::Color32 kTile{216, 180, 150, 255};
constexpr Engine::Color32 kPiece{179, 123, 84, 255};
constexpr Engine::Color32 kBombMode{255, 201, 60, 255};
constexpr Engine::Color32 kTip{94, 74, 58, 255};

bool Same(const Engine::Color32& a, const Engine::Color32& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// The 37 cells of the endless board: within hex distance 3 of (4, 4).
std::vector<Cell> BoardCells() {
    static const int first[] = {3, 2, 2, 1, 2, 2, 3};
    static const int last[] = {6, 6, 7, 7, 7, 6, 6};
    std::vector<Cell> cells;
    for (int row = 1; row <= 7; ++row)
        for (int col = first[row - 1]; col <= last[row - 1]; ++col) cells.emplace_back(row, col);
    return cells;
}

class Shot {
public:
    explicit Shot(const std::string& path) : m_path(path) {
        m_ok = Engine::ImageCodec::ReadPng(path, m_width, m_height, m_pixels);
    }

    bool ok() const { return m_ok; }
    const std::string& path() const { return m_path; }

    /// The pixel at (x, y), origin top-left.
    Engine::Color32 At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }

    /// The look of a board cell.
    Look CellLook(int row, int col) const {
        const float scale = std::min(m_width, m_height) / 1080.0f * 0.6f;
        const float x = m_width / 2.0f + scale * ((row % 2 == 0 ? -672.0f : -784.0f) + 224.0f * (col - 1));
        const float y = m_height / 2.0f - scale * (582.0f - 194.25f * (row - 1));
        const Engine::Color32 c = At(static_cast<int>(x - 70 * scale + 0.5f), static_cast<int>(y + 35 * scale + 0.5f));
        if (Same(c, kTile)) return Look::Tile;
        if (Same(c, kPiece)) return Look::Piece;
        return Look::Other;
    }

    /// The cells that do not show a bare tile.
    std::vector<Cell> Occupied() const {
        std::vector<Cell> cells;
        for (const Cell& cell : BoardCells())
            if (CellLook(cell.first, cell.second) != Look::Tile) cells.push_back(cell);
        return cells;
    }

    /// Pixels that differ from `other` inside [x0, x1) x [y0, y1), origin top-left.
    int Differences(const Shot& other, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Same(At(x, y), other.At(x, y))) ++count;
        return count;
    }

    /// Pixels of exactly `colour` inside the rectangle.
    int Count(const Engine::Color32& colour, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Same(At(x, y), colour)) ++count;
        return count;
    }

private:
    std::string m_path;
    bool m_ok = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<Engine::Color32> m_pixels;
};

class GameScripts : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("RULO_GAME_SHOTS");
        if (!dir) GTEST_SKIP() << "RULO_GAME_SHOTS is not set: ctest runs the scripts first (rulo.Game*Script)";
        m_dir = dir;
    }

    Shot Load(const std::string& name) const {
        Shot shot((m_dir / name).string());
        EXPECT_TRUE(shot.ok()) << "cannot read " << shot.path();
        return shot;
    }

    std::filesystem::path m_dir;
};

std::vector<Cell> Sorted(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

// At 1280x720 (see game-move.script): the score panel's number is at x 20..300, y 50..130 from the top;
// the bomb button is x 1120..1253, y 560..693 and its count badge x 1215..1270, y 545..600.
TEST_F(GameScripts, MoveDragsMergesSpawnsAndDropsABomb) {
    const Shot start = Load("game-move-1-start.png");
    const Shot path = Load("game-move-2-path.png");
    const Shot spawn = Load("game-move-4-spawn.png");
    const Shot bombMode = Load("game-move-5-bombmode.png");
    const Shot blast = Load("game-move-7-blast.png");
    const Shot noBomb = Load("game-move-8-nobomb.png");
    ASSERT_FALSE(HasFailure());

    // The fresh game placed its first three numbers at once.
    EXPECT_EQ(start.Occupied(), Sorted({{2, 6}, {4, 5}, {5, 5}}));

    // While dragging, the path's free cells show their drag numbers as pieces ((4,4) is under the tip
    // bubble, which shows over the head at (5,4)).
    for (const Cell& cell : std::vector<Cell>{{4, 5}, {3, 5}, {5, 4}})
        EXPECT_EQ(path.CellLook(cell.first, cell.second), Look::Piece) << cell.first << "," << cell.second;
    EXPECT_GT(path.Count(kTip, 565, 350, 625, 390), 1000) << "no tip bubble over the head";
    EXPECT_EQ(start.Count(kTip, 565, 350, 625, 390), 0);

    // After the merge and the spawn turn: the trail and both 5s are gone, the three queued numbers
    // landed (the 2 on (5,4), where the head had been), and the score changed.
    EXPECT_EQ(spawn.Occupied(), Sorted({{2, 3}, {2, 6}, {5, 4}, {6, 6}}));
    EXPECT_GT(spawn.Differences(start, 20, 50, 300, 130), 100) << "the score text did not change";

    // Bomb mode rings the bomb button; the blast on (4,4) cleared the 2 beside it and used the bomb.
    EXPECT_GT(bombMode.Count(kBombMode, 1108, 545, 1120, 705), 100) << "no bomb-mode ring";
    EXPECT_EQ(start.Count(kBombMode, 1108, 545, 1120, 705), 0);
    EXPECT_EQ(blast.Occupied(), Sorted({{2, 3}, {2, 6}, {6, 6}}));
    EXPECT_GT(blast.Differences(bombMode, 1215, 545, 1270, 600), 20) << "the bomb count did not change";

    // The stock is empty now: the button refuses and the board stays as it was.
    EXPECT_EQ(noBomb.Count(kBombMode, 1108, 545, 1120, 705), 0) << "bomb mode without a bomb";
    EXPECT_EQ(noBomb.Occupied(), blast.Occupied());
}

// At 720x1280 (see game-fill.script): the score's number is at x 20..300, y 50..130 from the top, the
// best's at x 470..700, y 50..120; the board spans y 350..930.
TEST_F(GameScripts, FillPlaysUntilTheBoardIsFullThenANewGameBegins) {
    const Shot start = Load("game-fill-1-start.png");
    const Shot half = Load("game-fill-2-half.png");
    const Shot full = Load("game-fill-3-full.png");
    const Shot jump = Load("game-fill-4-jump.png");
    const Shot fresh = Load("game-fill-5-new.png");
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(start.Occupied().size(), 3u);
    const std::size_t halfway = half.Occupied().size();
    EXPECT_GT(halfway, 12u);
    EXPECT_LT(halfway, 37u);

    // The last spawn turn filled every cell, and the game was lost: the board bounces ring by ring.
    EXPECT_EQ(full.Occupied(), BoardCells());
    EXPECT_GT(jump.Differences(full, 40, 350, 680, 930), 2000) << "the board did not move";

    // The next game flipped the board empty and placed its first three numbers; its score is 0 again
    // while the lost game's score is now the best.
    EXPECT_EQ(fresh.Occupied().size(), 3u);
    EXPECT_EQ(fresh.Differences(start, 20, 50, 300, 130), 0) << "the new game's score is not 0";
    EXPECT_GT(fresh.Differences(start, 470, 50, 700, 120), 100) << "no best score shown";
}
