// The headless walk through the game (the scripts of this folder), checked on the screenshots it
// makes. CTest runs `rulo` with game-tutorial.script, game-play.script and game-resume.script on one
// data dir, in that order, and then these checks with RULO_GAME_SHOTS naming the folder the
// screenshots were written to; without it there is nothing to check and the tests skip.
//
// The gamepad script (game-pad.script, rulo.GamePadScript) runs on a data dir of its own; its checks
// (GamePadScript) read RULO_PAD_SHOTS.
//
// Pixels are read where the layout puts them: the canvas scales by min(width, height) / 1080 and the
// boards by 0.6 more. A cell is told by the colour just left of and below its centre (clear of the
// digit): a bare tile shows the tile colour of one of the themes; anything else is a piece, an ice
// veil, a bomb frame or an effect. The interface colours are the fixed ones of the popups and buttons.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Color.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Script/Theme/ModelTheme.h"
#include "Script/Theme/StaticTheme.h"

namespace {

using Cell = std::pair<int, int>;  // (row, colume)

constexpr Engine::Color32 kCard{255, 248, 234, 255};
constexpr Engine::Color32 kVideo{16, 20, 24, 255};
constexpr Engine::Color32 kNewBest{224, 80, 58, 255};
constexpr Engine::Color32 kBombMode{255, 201, 60, 255};
constexpr Engine::Color32 kDaily{127, 174, 56, 255};
constexpr Engine::Color32 kSecondary{168, 131, 112, 255};
// The gamepad cursor: a dark rim round a white dot, red while pressed.
constexpr Engine::Color32 kCursorRim{58, 36, 24, 255};
constexpr Engine::Color32 kCursorDot{255, 255, 255, 255};
constexpr Engine::Color32 kCursorPressed{224, 80, 58, 255};

bool Same(const Engine::Color32& a, const Engine::Color32& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// The amber of the main buttons, plain or with the selection tint.
bool Amber(const Engine::Color32& c) { return c.r > 200 && c.g > 110 && c.g < 170 && c.b < 70; }

Engine::Color32 Opaque(const Engine::Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

/// The tile colours of every theme: the board shows one of them wherever a cell is free.
const std::vector<Engine::Color32>& TileColours() {
    static const std::vector<Engine::Color32> colours = [] {
        std::vector<Engine::Color32> out;
        for (int i = 1; i <= 17; ++i)
            if (Rulo::ModelTheme* theme = Rulo::StaticTheme::GetModel("CM_" + std::to_string(i))) {
                Engine::Color colour;
                if (Engine::ColorUtility::TryParseHtmlString("#" + theme->TileColor(), colour)) out.push_back(Opaque(colour));
            }
        return out;
    }();
    return colours;
}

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
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Screen pixels per canvas unit.
    float canvas() const { return std::min(m_width, m_height) / 1080.0f; }

    /// The pixel at (x, y), origin top-left.
    Engine::Color32 At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }

    /// Whether the endless board's cell shows a bare tile.
    bool IsTile(int row, int col) const {
        const float s = canvas() * 0.6f;
        return IsTileAt(m_width / 2.0f + s * ((row % 2 == 0 ? -672.0f : -784.0f) + 224.0f * (col - 1)),
                        m_height / 2.0f - s * (582.0f - 194.25f * (row - 1)), -70);
    }

    /// Whether the tutorial board's cell shows a bare tile; (cr, cc) is the level's middle cell and
    /// `side` the offset of the sample from the centre (-70 left, 70 right, in board units).
    bool IsTutorialTile(int cr, int cc, int row, int col, int side = -70) const {
        const float s = canvas() * 0.6f;
        const auto indent = [](int r) { return r % 2 == 0 ? 1.0f : 0.0f; };
        return IsTileAt(m_width / 2.0f + s * (224.0f * (col - cc) + 112.0f * (indent(row) - indent(cr))),
                        m_height / 2.0f - s * 194.25f * (cr - row), side);
    }

    /// The endless board's cells that do not show a bare tile.
    std::set<Cell> Occupied() const {
        std::set<Cell> cells;
        for (const Cell& cell : BoardCells())
            if (!IsTile(cell.first, cell.second)) cells.insert(cell);
        return cells;
    }

    /// Pixels inside [x0, x1) x [y0, y1) (origin top-left) for which `match` holds.
    template <class Match>
    int CountIf(int x0, int y0, int x1, int y1, Match match) const {
        int count = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, m_width); ++x)
                if (match(At(x, y))) ++count;
        return count;
    }
    int Count(const Engine::Color32& colour, int x0, int y0, int x1, int y1) const {
        return CountIf(x0, y0, x1, y1, [&](const Engine::Color32& c) { return Same(c, colour); });
    }
    int CountAll(const Engine::Color32& colour) const { return Count(colour, 0, 0, m_width, m_height); }
    int Amber(int x0, int y0, int x1, int y1) const { return CountIf(x0, y0, x1, y1, ::Amber); }

    /// Pixels that differ from `other` inside the rectangle.
    int Differences(const Shot& other, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Same(At(x, y), other.At(x, y))) ++count;
        return count;
    }

private:
    bool IsTileAt(float x, float y, int side) const {
        const float s = canvas() * 0.6f;
        const Engine::Color32 c = At(static_cast<int>(x + side * s + 0.5f), static_cast<int>(y + 35 * s + 0.5f));
        for (const Engine::Color32& tile : TileColours())
            if (Same(c, tile)) return true;
        return false;
    }

    std::string m_path;
    bool m_ok = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<Engine::Color32> m_pixels;
};

/// Screenshots a script wrote into the folder ctest names in an environment variable.
class ShotsTest : public ::testing::Test {
protected:
    /// Skips the test unless `variable` names the folder (ctest sets it after running `script`).
    void UseShotsFrom(const char* variable, const char* script) {
        const char* dir = std::getenv(variable);
        if (!dir) GTEST_SKIP() << variable << " is not set: ctest runs the script first (" << script << ")";
        m_dir = dir;
    }

    Shot Load(const std::string& name) const {
        Shot shot((m_dir / name).string());
        EXPECT_TRUE(shot.ok()) << "cannot read " << shot.path();
        return shot;
    }

    std::filesystem::path m_dir;
};

class GameScripts : public ShotsTest {
protected:
    void SetUp() override { UseShotsFrom("RULO_GAME_SHOTS", "rulo.Game*Script"); }
};

/// Canvas rectangle → screen rectangle (origin top-left) for an object centred at (cx, cy) canvas
/// units from the screen centre (y up), w x h units.
struct Box {
    int x0, y0, x1, y1;
};
Box Centred(const Shot& shot, float cx, float cy, float w, float h) {
    const float k = shot.canvas();
    const float x = shot.width() / 2.0f + cx * k;
    const float y = shot.height() / 2.0f - cy * k;
    return {static_cast<int>(x - w * k / 2), static_cast<int>(y - h * k / 2), static_cast<int>(x + w * k / 2),
            static_cast<int>(y + h * k / 2)};
}
int CardPixels(const Shot& shot) {
    const Box b = Centred(shot, 0, 0, 500, 300);
    return shot.Count(kCard, b.x0, b.y0, b.x1, b.y1);
}

}  // namespace

// Level 1 is a 6 at (2,3) of a 3 x 3 board around (2,2); a wrong move fails it and it starts again; the
// right one clears the board; after level 5 the menu shows with the bomb the tutorial leaves.
TEST_F(GameScripts, TutorialFailsAWrongMoveThenLeadsToTheMenu) {
    const Shot level1 = Load("game-tutorial-1-level1.png");
    const Shot again = Load("game-tutorial-2-again.png");
    const Shot done1 = Load("game-tutorial-3-done1.png");
    const Shot level2 = Load("game-tutorial-4-level2.png");
    const Shot menu = Load("game-tutorial-10-menu.png");
    ASSERT_FALSE(HasFailure());

    EXPECT_FALSE(level1.IsTutorialTile(2, 2, 2, 3));
    EXPECT_TRUE(level1.IsTutorialTile(2, 2, 2, 2));
    // After the failed move the level starts again: the 6 is back on (2,3) (read right of its centre,
    // clear of the hint hand) and the cell beside it is free.
    EXPECT_FALSE(again.IsTutorialTile(2, 2, 2, 3, 70));
    EXPECT_TRUE(again.IsTutorialTile(2, 2, 2, 1));
    // The right move cleared the ring (the celebration still plays round the middle).
    EXPECT_TRUE(done1.IsTutorialTile(2, 2, 2, 3, 70));
    EXPECT_TRUE(done1.IsTutorialTile(2, 2, 2, 1));
    // Level 2: a 5 on (2,3) and a 2 on (1,2).
    EXPECT_FALSE(level2.IsTutorialTile(2, 2, 2, 3));
    EXPECT_FALSE(level2.IsTutorialTile(2, 2, 1, 2));

    // The menu: its Play button over the board's middle, the daily gift top left.
    const Box play = Centred(menu, 0, 40, 300, 100);
    EXPECT_GT(menu.Amber(play.x0, play.y0, play.x1, play.y1), 5000) << "no Play button";
    EXPECT_GT(menu.Count(kDaily, 60, 150, 160, 280), 2000) << "no daily gift";
}

// At 1280x720: Play, a move, pause and resume, the bomb, a full board, the revive through the video,
// the lost game's popup and a new game.
TEST_F(GameScripts, PlayPausesBombsRevivesLosesAndPlaysAgain) {
    const Shot menu = Load("game-play-1-menu.png");
    const Shot start = Load("game-play-2-start.png");
    const Shot turn = Load("game-play-4-turn.png");
    const Shot pause = Load("game-play-5-pause.png");
    const Shot resumed = Load("game-play-6-resumed.png");
    const Shot bombMode = Load("game-play-7-bombmode.png");
    const Shot blast = Load("game-play-8-blast.png");
    const Shot revive = Load("game-play-9-revive.png");
    const Shot video = Load("game-play-10-video.png");
    const Shot videoDone = Load("game-play-11-videodone.png");
    const Shot revived = Load("game-play-12-revived.png");
    const Shot over = Load("game-play-13-gameover.png");
    const Shot replay = Load("game-play-14-replay.png");
    ASSERT_FALSE(HasFailure());

    // No saved game yet: Play, and no New game button.
    const Box newGame = Centred(menu, 0, -110, 400, 90);
    EXPECT_GT(menu.Amber(540, 300, 740, 350), 5000) << "no Play button";
    EXPECT_EQ(menu.Count(kSecondary, newGame.x0, newGame.y0, newGame.x1, newGame.y1), 0);

    // A fresh game places three numbers; a move that merges nothing leaves a 1 behind, and three more land.
    EXPECT_EQ(start.Occupied().size(), 3u);
    const std::set<Cell> afterTurn = turn.Occupied();
    EXPECT_EQ(afterTurn.size(), 7u);
    for (const Cell& cell : start.Occupied()) EXPECT_TRUE(afterTurn.count(cell)) << cell.first << "," << cell.second;

    // The pause popup over the board; resuming changes nothing on it.
    EXPECT_GT(CardPixels(pause), 8000) << "no pause popup";
    EXPECT_EQ(CardPixels(resumed), 0);
    EXPECT_EQ(resumed.Occupied(), afterTurn);

    // Bomb mode rings the bomb button; the blast on (2,6) cleared that cell and used the one bomb.
    EXPECT_GT(bombMode.Count(kBombMode, 1091, 464, 1105, 616), 100) << "no bomb-mode ring";
    EXPECT_EQ(turn.Count(kBombMode, 1091, 464, 1105, 616), 0);
    EXPECT_TRUE(blast.IsTile(2, 6));
    EXPECT_FALSE(bombMode.IsTile(2, 6));
    EXPECT_GT(blast.Differences(bombMode, 1198, 459, 1248, 509), 20) << "the bomb count did not change";

    // A full board offers the revive; its video covers the screen and counts down.
    EXPECT_GT(CardPixels(revive), 8000) << "no revive offer";
    EXPECT_GT(video.CountAll(kVideo), video.width() * video.height() / 3) << "no video";
    EXPECT_GT(videoDone.Differences(video, 1093, 24, 1167, 98), 50) << "the countdown did not move";
    // Revived: the video is gone and pieces were cleared.
    EXPECT_LT(revived.CountAll(kVideo), 1000);
    EXPECT_LT(revived.Occupied().size(), 30u);
    EXPECT_GT(revived.Occupied().size(), 10u);

    // The second full board ends the game: the popup with a new best; Play again starts a new game.
    const Box card = Centred(over, 0, 0, 800, 900);
    EXPECT_GT(over.Count(kCard, card.x0, card.y0, card.x1, card.y1), 100000) << "no game-over popup";
    EXPECT_GT(over.Count(kNewBest, card.x0, card.y0, card.x1, card.y1), 500) << "no new-best marker";
    EXPECT_EQ(CardPixels(replay), 0);
    EXPECT_EQ(replay.Occupied().size(), 3u);
}

// At 720x1280, the third launch: the saved board comes back, and the daily reward is taken once.
TEST_F(GameScripts, ResumeContinuesTheSavedBoardAndTheDailyRewardComesOnce) {
    const Shot saved = Load("game-play-14-replay.png");
    const Shot menu = Load("game-resume-1-menu.png");
    const Shot game = Load("game-resume-2-game.png");
    const Shot back = Load("game-resume-3-menu.png");
    const Shot daily = Load("game-resume-4-daily.png");
    const Shot video = Load("game-resume-5-video.png");
    const Shot taken = Load("game-resume-6-taken.png");
    const Shot refused = Load("game-resume-7-refused.png");
    ASSERT_FALSE(HasFailure());

    // A saved game: New game is offered, and Play shows the board the last launch left.
    const Box newGame = Centred(menu, 0, -110, 400, 90);
    EXPECT_GT(menu.Count(kSecondary, newGame.x0, newGame.y0, newGame.x1, newGame.y1), 3000) << "no New game button";
    EXPECT_EQ(game.Occupied(), saved.Occupied());

    // The gift (top left) is there until the reward is taken; then it is gone and a second press
    // opens nothing.
    EXPECT_GT(back.Count(kDaily, 60, 150, 160, 280), 2000) << "no daily gift";
    EXPECT_GT(CardPixels(daily), 8000) << "no daily popup";
    EXPECT_GT(video.CountAll(kVideo), video.width() * video.height() / 3) << "no video";
    EXPECT_EQ(CardPixels(taken), 0);
    EXPECT_EQ(taken.Count(kDaily, 60, 150, 160, 280), 0) << "the gift is still offered";
    EXPECT_EQ(CardPixels(refused), 0) << "the popup opened again";
    // The bomb count (badge at the bomb button's corner) went from 0 to 2.
    EXPECT_GT(taken.Differences(back, 640, 1020, 690, 1070), 20) << "the bomb count did not change";
}

namespace {

class GamePadScript : public ShotsTest {
protected:
    void SetUp() override { UseShotsFrom("RULO_PAD_SHOTS", "rulo.GamePadScript"); }

    /// Rim pixels within 30 pixels of (x, y), screen origin bottom-left.
    static int RimAround(const Shot& shot, int x, int y) {
        const int top = shot.height() - y;
        return shot.Count(kCursorRim, x - 30, top - 30, x + 30, top + 30);
    }
    /// The colour at the cursor's centre (x, y), screen origin bottom-left.
    static Engine::Color32 Centre(const Shot& shot, int x, int y) { return shot.At(x, shot.height() - y); }
};

}  // namespace

// At 1280x720 on tutorial level 1: the cursor stays hidden until the stick moves it from the screen's
// centre to the 6; the south button drags it round the ring (the path's cells show pieces, the cursor
// is red) and its release merges the ring away.
TEST_F(GamePadScript, TheGamepadAloneMovesTheCursorAndPlaysAMove) {
    const Shot mouse = Load("game-pad-1-mouse.png");
    const Shot piece = Load("game-pad-2-piece.png");
    const Shot drag = Load("game-pad-3-drag.png");
    const Shot head = Load("game-pad-4-head.png");
    const Shot done = Load("game-pad-5-done.png");
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(mouse.CountAll(kCursorRim), 0) << "the cursor shows before the gamepad is used";
    EXPECT_FALSE(mouse.IsTutorialTile(2, 2, 2, 3));

    EXPECT_GT(RimAround(piece, 730, 360), 100) << "no cursor on the 6";
    EXPECT_TRUE(Same(Centre(piece, 730, 360), kCursorDot));
    EXPECT_EQ(RimAround(piece, 640, 360), 0);

    // Pressed at (2,1) after three steps: the path's cells hold pieces, the rest of the ring is free.
    EXPECT_GT(RimAround(drag, 550, 360), 100) << "no cursor on (2,1)";
    EXPECT_TRUE(Same(Centre(drag, 550, 360), kCursorPressed));
    for (const Cell& cell : {Cell{2, 3}, Cell{1, 3}, Cell{1, 2}, Cell{2, 1}})
        EXPECT_FALSE(drag.IsTutorialTile(2, 2, cell.first, cell.second)) << cell.first << "," << cell.second;
    for (const Cell& cell : {Cell{3, 2}, Cell{3, 3}})
        EXPECT_TRUE(drag.IsTutorialTile(2, 2, cell.first, cell.second)) << cell.first << "," << cell.second;

    EXPECT_TRUE(Same(Centre(head, 685, 282), kCursorPressed));
    EXPECT_FALSE(head.IsTutorialTile(2, 2, 3, 3));

    // Released: the ring is cleared as by the mouse's move, and the cursor is back to white.
    EXPECT_TRUE(done.IsTutorialTile(2, 2, 2, 3, 70));
    EXPECT_TRUE(done.IsTutorialTile(2, 2, 2, 1));
    EXPECT_TRUE(Same(Centre(done, 685, 282), kCursorDot));
}
