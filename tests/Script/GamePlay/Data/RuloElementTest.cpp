/*
 * Pins down how a single board cell behaves without any board around it. Each case builds its cell
 * through one helper, which fills the design triple (number, state, parameter) and lets Init start
 * the run-time triple from it. Play then goes through hits, setters and loading, which touch only
 * the run-time side, and the checks compare the two. The last cases turn a cell into text and
 * back, and feed it text it has to refuse.
 */
#include "Script/GamePlay/Data/RuloElement.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/QvToolsTest.h"

using Rulo::RuloElement;
using Rulo::RuloState;
using RuloElementTest = QvToolsTest;

namespace {

RuloElement Cell(int number, RuloState state = RuloState::None, int param = 1) {
    // These coordinates come back as the id 305 in the text form, which the round trip below
    // relies on.
    RuloElement cell(3, 5);
    cell.number = number;
    cell.state = state;
    cell.stateParam = param;
    // Init comes after the three assignments because the run-time values start from them.
    cell.Init();
    return cell;
}

}  // namespace

TEST_F(RuloElementTest, AHoleReadsMinusOneWhateverItsRunTimeNumberAndWritesNothing) {
    RuloElement hole = Cell(-1);
    // The setter still stores 7 in a hole, but the getter answers from the design number, so -1
    // stays visible.
    hole.Number(7);
    EXPECT_EQ(hole.realNumber, 7);
    EXPECT_EQ(hole.Number(), -1);
    EXPECT_TRUE(hole.IsInvalid());
    EXPECT_FALSE(hole.CanMove());
    EXPECT_EQ(hole.OnSerialization(), "");
    EXPECT_EQ(hole.Serialization(), "");
    EXPECT_EQ(hole.E_GetInfo(), "空");
}

TEST_F(RuloElementTest, HitsByState) {
    // OnHit returns the state the cell had before the hit. Ice with parameter 3 goes 3, 2, 1 and
    // stays ice; the third hit reaches 0 and removes the state, yet still returns Ice and leaves
    // the 6. Only a further hit clears the number.
    struct Case {
        const char* name;
        int number;
        RuloState state;
        int param;
        int hits;
        RuloState lastReturned;
        int numberAfter;
        RuloState stateAfter;
        int paramAfter;
    } cases[] = {
        {"piece", 5, RuloState::None, 1, 1, RuloState::None, 0, RuloState::None, 1},
        {"free cell", 0, RuloState::None, 1, 1, RuloState::None, 0, RuloState::None, 1},
        {"bomb", 4, RuloState::Bomb, 1, 1, RuloState::Bomb, 0, RuloState::None, 1},
        {"ice of one hit", 6, RuloState::Ice, 1, 1, RuloState::Ice, 6, RuloState::None, 0},
        {"ice of three, hit twice", 6, RuloState::Ice, 3, 2, RuloState::Ice, 6, RuloState::Ice, 1},
        {"ice of three, hit three times", 6, RuloState::Ice, 3, 3, RuloState::Ice, 6, RuloState::None, 0},
        {"plain piece after its ice went", 6, RuloState::Ice, 1, 2, RuloState::None, 0, RuloState::None, 0},
    };
    for (const Case& c : cases) {
        RuloElement cell = Cell(c.number, c.state, c.param);
        RuloState returned = RuloState::None;
        for (int i = 0; i < c.hits; ++i) returned = cell.OnHit();
        EXPECT_EQ(returned, c.lastReturned) << c.name;
        EXPECT_EQ(cell.Number(), c.numberAfter) << c.name;
        EXPECT_EQ(cell.State(), c.stateAfter) << c.name;
        EXPECT_EQ(cell.StateParam(), c.paramAfter) << c.name;
        // The design triple is the author's and never changes in play.
        EXPECT_EQ(cell.number, c.number) << c.name;
    }
}

TEST_F(RuloElementTest, AccessorsReadTheRunTimeTripleAndMovingNeedsTwoOrMoreWithoutIce) {
    RuloElement cell = Cell(2);
    EXPECT_TRUE(cell.CanMove());
    cell.SetState(RuloState::Ice, 2);
    EXPECT_EQ(cell.realState, RuloState::Ice);
    EXPECT_EQ(cell.realStateParam, 2);
    EXPECT_EQ(cell.state, RuloState::None);
    EXPECT_FALSE(cell.CanMove());
    cell.SetState(RuloState::Bomb, 1);
    EXPECT_TRUE(cell.CanMove());
    cell.Number(1);
    EXPECT_FALSE(cell.CanMove());
    cell.Number(0);
    EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(RuloElementTest, CellTextRoundTrip) {
    RuloElement cell = Cell(4, RuloState::Ice, 2);
    EXPECT_EQ(cell.Serialization(), "305>>4|1|2");
    EXPECT_EQ(cell.E_GetInfo(), "4\nIce:2");

    // Starts as a free cell, so the 4 and the ice can only come from the loaded text. The static
    // call splits off the id; the member call takes just the part after ">>".
    RuloElement back = Cell(0);
    int id = 0;
    std::string content;
    ASSERT_TRUE(QvPuzzle::BaseElement::Deserialization(cell.Serialization(), id, content));
    EXPECT_EQ(id, 305);
    back.Deserialization(std::string_view(content));
    EXPECT_EQ(back.realNumber, 4);
    EXPECT_EQ(back.realState, RuloState::Ice);
    EXPECT_EQ(back.realStateParam, 2);
    EXPECT_EQ(Cell(0).E_GetInfo(), "");
}

TEST_F(RuloElementTest, UnreadableContentAndHolesChangeNothing) {
    Engine::Debug::ScopedCapture log;
    RuloElement cell = Cell(5);
    // Too few fields, a non-numeric field, an empty field and no text at all: each is refused
    // whole and logs one error, hence the count of 4.
    for (const char* content : {"3|0", "x|0|1", "3||1", ""}) {
        cell.Deserialization(std::string_view(content));
        EXPECT_EQ(cell.realNumber, 5) << content;
        EXPECT_EQ(cell.realState, RuloState::None) << content;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);

    RuloElement hole = Cell(-1);
    hole.Deserialization(std::string_view("3|0|1"));
    EXPECT_EQ(hole.realNumber, -1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "这是一个空地块，但是也进行加载设置，请检查代码"));
}
