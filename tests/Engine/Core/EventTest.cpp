/*
 * Checks the event type's handler list: adding by function, by member or with an owner, removing
 * by token or by target and member, and firing in the order added. Firing works on the handlers
 * present at its start, yet still checks just before a call whether an Object target is alive.
 * Handlers append to a Trace owned by the test, so order and skipped calls show in one comparison.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {

using Trace = std::vector<std::string>;

// An Object target: its handlers must stop once it is destroyed.
struct Listener : Object {
    // Holds the trace by reference, so the tests declare the trace before the listeners.
    Listener(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void OnValue(int value) { trace.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int) { trace.push_back(name + ".other"); }
    Trace& trace;
    std::string name;
};

// A plain target, identified by its address only.
struct Plain {
    // Not an Object, so the event can't tell when it dies; it has to outlive its handlers or be
    // removed first.
    Trace* trace;
    void OnValue(int value) { trace->push_back("plain:" + std::to_string(value)); }
};

TEST(Event, CallsHandlersInTheOrderAdded) {
    Trace trace;
    Listener a(trace, "a");
    Plain plain{&trace};
    Event<int> event;
    event.Add([&](int v) { trace.push_back("fn:" + std::to_string(v)); });
    event.Add(&a, &Listener::OnValue);
    event.Add(&plain, &Plain::OnValue);
    // The first argument is an owner here: the lambda never uses it, but is tied to its lifetime.
    event.Add(&a, [&](int) { trace.push_back("owned"); });
    event(7);
    EXPECT_EQ(trace, (Trace{"fn:7", "a:7", "plain:7", "owned"}));
    EXPECT_EQ(event.Count(), 4u);
}

TEST(Event, RemoveByTargetAndMemberTakesTheLastEqualHandler) {
    Trace trace;
    Listener a(trace, "a");
    Listener b(trace, "b");
    Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add([&](int) { trace.push_back("between"); });
    event.Add(&a, &Listener::OnValue);

    EXPECT_FALSE(event.Remove(&b, &Listener::OnValue)) << "other target";
    EXPECT_FALSE(event.Remove(&a, &Listener::OnOther)) << "other member";
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    event.Invoke(1);
    // The list was a, between, a. Taking the last match leaves "a:1" before "between"; taking the
    // first would have swapped them.
    EXPECT_EQ(trace, (Trace{"a:1", "between"}));

    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&a, &Listener::OnValue));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, RemoveByTokenTakesExactlyThatHandler) {
    Trace trace;
    Event<> event;
    event.Add([&] { trace.push_back("first"); });
    EventToken second = event.Add([&] { trace.push_back("second"); });
    event += [&] { trace.push_back("third"); };

    EXPECT_TRUE(event.Remove(second));
    EXPECT_FALSE(event -= second);
    // 0 stands for no handler: a refused Add returns it, and removing it does nothing.
    EXPECT_FALSE(event.Remove(0));
    event();
    EXPECT_EQ(trace, (Trace{"first", "third"}));
    event.Clear();
    EXPECT_TRUE(event.empty());
}

TEST(Event, HandlersOfDestroyedObjectsAreSkippedAndDropped) {
    Trace trace;
    // An optional lets the test end the object's life at a chosen moment with reset().
    std::optional<Listener> doomed(std::in_place, trace, "doomed");
    Listener kept(trace, "kept");
    Event<int> event;
    event.Add(&*doomed, &Listener::OnValue);
    event.Add(&*doomed, [&](int) { trace.push_back("owned by doomed"); });
    event.Add(&kept, &Listener::OnValue);

    doomed.reset();
    // Dead handlers drop out of the count before the event has been fired again.
    EXPECT_EQ(event.Count(), 1u);
    event(3);
    EXPECT_EQ(trace, (Trace{"kept:3"}));
}

TEST(Event, FiringWalksTheHandlersPresentWhenItStarted) {
    Trace trace;
    Event<> event;
    // Captured by reference because the token exists only after the first handler has been added;
    // it is set by the time the event fires.
    EventToken later = 0;
    event.Add([&] {
        trace.push_back("first");
        event.Add([&] { trace.push_back("added while firing"); });
        event.Remove(later);
    });
    later = event.Add([&] { trace.push_back("removed while firing"); });

    event();
    // The new handler must wait for the next firing, and the removed one still gets this last
    // call.
    EXPECT_EQ(trace, (Trace{"first", "removed while firing"}));
    trace.clear();
    event.Clear();
    event.Add([&] { trace.push_back("next"); });
    event();
    EXPECT_EQ(trace, (Trace{"next"}));
}

TEST(Event, TargetDestroyedByAnEarlierHandlerIsSkipped) {
    Trace trace;
    std::optional<Listener> victim(std::in_place, trace, "victim");
    Event<int> event;
    // Unlike a handler removed during firing, one whose target has died must not be called, since
    // that would use a destroyed object.
    event.Add([&](int) { victim.reset(); });
    event.Add(&*victim, &Listener::OnValue);
    event(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ThrowingHandlerIsLoggedWithItsOwnerAndTheRestRun) {
    Trace trace;
    Listener owner(trace, "owner");
    Event<int> event;
    event.Add(&owner, [](int) { throw std::invalid_argument("bad value"); });
    event.Add([&](int v) { trace.push_back("after:" + std::to_string(v)); });

    Debug::ScopedCapture capture;
    event(2);
    EXPECT_EQ(trace, (Trace{"after:2"}));
    auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, LogType::Exception);
    EXPECT_EQ(records[0].text, "ArgumentException: bad value");
    // The owner given to Add becomes the context of the log record, and the next handler still
    // ran.
    EXPECT_TRUE(records[0].context == Ref<Object>(&owner));
}

TEST(Event, HandlerMayDestroyTheEventItRunsIn) {
    Trace trace;
    auto event = std::make_unique<Event<>>();
    // The pointer is null once the first handler has run, so firing goes through this reference,
    // which must not be used afterwards.
    Event<>& fired = *event;
    fired.Add([&] { event.reset(); });
    fired.Add([&] { trace.push_back("still called"); });
    fired();
    // The second handler runs after the event is gone, so firing can't depend on the event's own
    // storage.
    EXPECT_EQ(trace, (Trace{"still called"}));
    EXPECT_EQ(event, nullptr);
}

TEST(Event, NullTargetOrEmptyFunctionIsNotAdded) {
    Event<int> event;
    Listener* none = nullptr;
    EXPECT_EQ(event.Add(none, &Listener::OnValue), 0u);
    EXPECT_EQ(event.Add(std::function<void(int)>()), 0u);
    EXPECT_TRUE(event.empty());
}

}  // namespace
}  // namespace Engine
