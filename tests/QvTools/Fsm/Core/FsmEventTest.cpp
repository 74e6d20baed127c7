/*
 * Checks the event value used by the state machine: how it is built from a name, compared, hashed,
 * printed and read from JSON. An event holds a kind and a name, and the name takes part in
 * comparison just for the Local and Global kinds. Each test walks a table of cases, and the JSON
 * test ends by writing an event and reading it back. Building from a plain string matters to the
 * rest, since the same rule decides what a bare JSON string means.
 */
#include "QvTools/Fsm/Core/FsmEvent.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace qf = QvTool::Fsm;
using Kind = qf::FsmEventType;

// Sets kind and name separately, which allows pairs the string constructor does not give, such as
// a Global event called "Go" or a Finished one called "x".
qf::FsmEvent Named(Kind kind, std::string name) {
    qf::FsmEvent e(kind);
    e.customName = std::move(name);
    return e;
}

}  // namespace

TEST(FsmEvent, NamesBuildLocalEventsOrTheKindOfThatExactName) {
    struct Case {
        const char* name;
        Kind kind;
    } cases[] = {
        {"Go", Kind::Local}, {"Finished", Kind::Finished}, {"None", Kind::None},
        {"Global", Kind::Global}, {"Local", Kind::Local}, {"finished", Kind::Local}, {"", Kind::Local},
    };
    // The match is exact: "finished" in lower case and the empty string are ordinary Local names.
    // "Global" and "Local" name kinds themselves.
    for (const Case& c : cases) {
        const qf::FsmEvent e(c.name);
        EXPECT_EQ(e.eventType, c.kind) << c.name;
        EXPECT_EQ(e.customName, c.name) << "the name is kept";
    }
}

TEST(FsmEvent, EqualityAndHashCompareNamesOnlyForNamedKinds) {
    struct Case {
        qf::FsmEvent a, b;
        bool equal;
    } cases[] = {
        {qf::FsmEvent("Go"), qf::FsmEvent("Go"), true},
        {qf::FsmEvent("Go"), qf::FsmEvent("go"), false},
        {qf::FsmEvent("Go"), Named(Kind::Global, "Go"), false},
        {Named(Kind::Global, "Go"), Named(Kind::Global, "Go"), true},
        {qf::FsmEvent("Finished"), qf::FsmEvent::FinishEvent(), true},
        {Named(Kind::Finished, "x"), qf::FsmEvent(Kind::Finished), true},
        {qf::FsmEvent(), qf::FsmEvent(Kind::None), true},
        {qf::FsmEvent(), qf::FsmEvent(Kind::Finished), false},
        {qf::FsmEvent(), qf::FsmEvent(""), false},
    };
    const std::hash<qf::FsmEvent> hash;
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " vs " << c.b.ToString();
        // Equal events must hash alike or a hashed container would miss them. Unequal ones may
        // collide, so their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(hash(c.a), hash(c.b)) << c.a.ToString();
        }
    }
}

TEST(FsmEvent, NamesAndTextsOfEachKind) {
    struct Case {
        qf::FsmEvent e;
        const char* name;
        const char* text;
    } cases[] = {
        {qf::FsmEvent("Go"), "Go", "Local(Go)"},
        {Named(Kind::Global, "GameOver"), "GameOver", "Global(GameOver)"},
        {qf::FsmEvent(), "None", "None"},
        {qf::FsmEvent("Finished"), "Finished", "Finished"},
    };
    for (const Case& c : cases) {
        // Events without a custom name show their kind in all three texts. For Local and Global
        // ones, ToString also puts the kind around the name.
        EXPECT_EQ(c.e.Name(), c.name);
        EXPECT_EQ(c.e.DisplayName(), c.name);
        EXPECT_EQ(c.e.ToString(), c.text);
    }
    EXPECT_TRUE(Named(Kind::Global, "x").IsGlobalEvent() && Named(Kind::Global, "x").IsCustomEvent());
    EXPECT_TRUE(qf::FsmEvent("x").IsLocalEvent() && qf::FsmEvent("x").IsCustomEvent());
    EXPECT_FALSE(qf::FsmEvent::FinishEvent().IsCustomEvent());
    EXPECT_TRUE(qf::FsmEvent().IsNone());
}

TEST(FsmEvent, ReadsEveryFileFormAndRejectsBadOnes) {
    using Traits = Engine::FieldTraits<qf::FsmEvent>;
    struct Good {
        const char* json;
        qf::FsmEvent expected;
    } good[] = {
        {"null", qf::FsmEvent()},
        {"\"Go\"", qf::FsmEvent("Go")},
        {"\"Finished\"", qf::FsmEvent::FinishEvent()},
        {R"({"type": "Global", "name": "GameOver"})", Named(Kind::Global, "GameOver")},
        {R"({"type": "None"})", qf::FsmEvent()},
        {R"({"name": "Go"})", qf::FsmEvent("Go")},
    };
    for (const Good& c : good) {
        // Starting from a real event shows that reading replaces the old value, even where the
        // result is the default None event.
        qf::FsmEvent read("Before");
        std::string error;
        EXPECT_TRUE(Traits::FromJson(read, nlohmann::json::parse(c.json), error)) << c.json << ": " << error;
        EXPECT_EQ(read, c.expected) << c.json;
    }
    // The bad forms are a number, an unknown kind, a misspelt key and a name that is not a string.
    // The unknown key must be rejected and not skipped, or a typing error would pass unnoticed as
    // an event without its name.
    for (const char* bad : {"3", R"({"type": "Sometimes"})", R"({"type": "Local", "nam": "Go"})", R"({"name": 4})"}) {
        qf::FsmEvent read("Before");
        std::string error;
        EXPECT_FALSE(Traits::FromJson(read, nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(read, qf::FsmEvent("Before")) << "a bad form leaves the value";
    }

    nlohmann::json written;
    // A Global event is used because both its kind and its name must survive the round trip; a
    // bare string would come back as Local.
    Traits::ToJson(Named(Kind::Global, "GameOver"), written);
    qf::FsmEvent back;
    std::string error;
    ASSERT_TRUE(Traits::FromJson(back, written, error)) << error;
    EXPECT_EQ(back, Named(Kind::Global, "GameOver"));
}
