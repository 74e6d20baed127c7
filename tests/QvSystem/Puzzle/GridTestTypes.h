#pragma once
// Small concrete grid types for the puzzle tests, and the fixture that registers them.
//
//   TestCell          a hex cell holding number|state|stateParam like a game cell; number -1 is a
//                     hole (empty content, left out of the level text); it counts its hook calls
//   TestHexLevel      a hex level of TestCell ("QvPuzzleTest.TestHexLevel"), counting its done hooks
//   TestSquareLevel   a square level of TestCell ("QvPuzzleTest.TestSquareLevel")
//   TestRandomConfig, TestRandomGridConfig   random configs over TestHexLevel
// MakeLevel<L>(rows, cols) builds a level holding every cell, row-major, all free (0|0|1).
// GridTest registers the types and starts from the toolkit fixture's fresh world.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/Puzzle/BaseElement_Hex.h"
#include "QvSystem/Puzzle/PuzzleRandomGridConfig.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid1.h"
#include "QvSystem/Puzzle/_SObj_BaseGrid_Hex.h"
#include "QvTools/QvToolsTest.h"

namespace QvPuzzleTest {

class TestCell : public QvPuzzle::BaseElement_Hex {
public:
    int number = 0;
    int state = 0;
    int stateParam = 1;

    // Run-time only: what the hooks saw.
    int flips = 0;
    int rotations = 0;
    int hookRow = 0;
    int hookColume = 0;

    using BaseElement_Hex::BaseElement_Hex;
    using BaseElement::Deserialization;

    std::string Text() const { return std::to_string(number) + "|" + std::to_string(state) + "|" + std::to_string(stateParam); }

    std::string OnSerialization() const override { return number < 0 ? std::string() : Text(); }
    void Deserialization(const std::vector<std::string>& infos) override {
        if (infos.size() > 0) number = std::stoi(infos[0]);
        if (infos.size() > 1) state = std::stoi(infos[1]);
        if (infos.size() > 2) stateParam = std::stoi(infos[2]);
    }
    void OnFlip(bool, bool) override {
        ++flips;
        hookRow = row;
        hookColume = colume;
    }
    void OnRotate(bool, int, int) override {
        ++rotations;
        hookRow = row;
        hookColume = colume;
    }

    static void Reflect(Engine::Reflector<TestCell>& r) {
        BaseElement::Reflect(r);
        r.Field("number", &TestCell::number).Field("state", &TestCell::state).Field("stateParam", &TestCell::stateParam);
    }
};

class TestHexLevel : public QvPuzzle::_SObj_BaseGrid_Hex<TestCell> {
    ENGINE_TYPE(TestHexLevel, "QvPuzzleTest.TestHexLevel", QvPuzzle::_SObj_BaseGrid_Hex<TestCell>)
public:
    int flipsDone = 0;
    int rotationsDone = 0;
    void OnFlipElementsDone(bool, bool) override { ++flipsDone; }
    void OnRatateDone(bool) override { ++rotationsDone; }
};

class TestSquareLevel : public QvPuzzle::_SObj_BaseGrid1<TestCell> {
    ENGINE_TYPE(TestSquareLevel, "QvPuzzleTest.TestSquareLevel", QvPuzzle::_SObj_BaseGrid1<TestCell>)
};

class TestRandomConfig : public QvPuzzle::PuzzleRandomConfig1<TestHexLevel> {
    ENGINE_TYPE(TestRandomConfig, "QvPuzzleTest.TestRandomConfig", QvPuzzle::PuzzleRandomConfig1<TestHexLevel>)
public:
    int created = 0;
    void OnCreateInscanceLevel(TestHexLevel*) override { ++created; }
};

class TestRandomGridConfig : public QvPuzzle::PuzzleRandomGridConfig<TestHexLevel> {
    ENGINE_TYPE(TestRandomGridConfig, "QvPuzzleTest.TestRandomGridConfig", QvPuzzle::PuzzleRandomGridConfig<TestHexLevel>)
};

inline void RegisterGridTestTypes() {
    Engine::TypeRegistry::Register<TestHexLevel>();
    Engine::TypeRegistry::Register<TestSquareLevel>();
    Engine::TypeRegistry::Register<TestRandomConfig>();
    Engine::TypeRegistry::Register<TestRandomGridConfig>();
}

/// A level of rows x cols free cells, every position present, in row-major order.
template <class L>
std::unique_ptr<L> MakeLevel(int rows, int cols, bool indentFirstRow = false) {
    auto level = std::make_unique<L>();
    level->row = rows;
    level->colume = cols;
    if constexpr (requires { level->indentFirstRow; }) level->indentFirstRow = indentFirstRow;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) level->elements.push_back(std::make_unique<TestCell>(r, c));
    return level;
}

/// A cell's (row, colume), for comparing query results.
using Place = std::pair<int, int>;

inline std::vector<Place> Places(const std::vector<TestCell*>& cells) {
    std::vector<Place> places;
    for (const TestCell* cell : cells) places.emplace_back(cell->row, cell->colume);
    return places;
}

}  // namespace QvPuzzleTest

class GridTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        QvPuzzleTest::RegisterGridTestTypes();
    }
};
