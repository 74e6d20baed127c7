#pragma once
// The fixture of the puzzle input tests: the input-mode fixture plus a fresh puzzle input service
// (no wrapper, no switch made, an empty navigation stack).

#include <set>
#include <string>

#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvTools/Common/Input/InputModeTest.h"

class PuzzleInputFixture : public InputModeTest {
protected:
    void SetUp() override {
        InputModeTest::SetUp();
        QvPuzzle::PuzzleInput::Reset();
    }
    void TearDown() override {
        InputModeTest::TearDown();
        QvPuzzle::PuzzleInput::Reset();
    }

    /// The names of the map's actions that performed in the latest frame.
    static std::set<std::string> PerformedIn(const Engine::InputActionMap& map) {
        std::set<std::string> names;
        for (const Engine::InputAction* action : map.actions())
            if (action->WasPerformedThisFrame()) names.insert(action->name);
        return names;
    }
};
