/*
 * Exercises an event list that holds two kinds of calls: persistent calls, stored as data with a
 * target, a method name and an argument, and listeners added in code. Invoke runs the persistent
 * calls first, finding each method through reflection, and then the listeners. The Panel
 * components write what they were called with to one shared log, so a single comparison checks
 * both order and arguments. The last test takes the persistent calls through JSON and through
 * Instantiate, where targets inside the cloned tree must move to the clone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene/Instantiate.h"

using Engine::MethodArgument;
using Engine::PersistentCall;
using Engine::Ref;
using Engine::SceneObject;
using nlohmann::json;

namespace {

// Open, SetScale and Fail are reflected, so a persistent call can find them by name. OnPicked is
// not, and is used only through a member pointer as a listener.
class Panel : public Engine::Behaviour {
    ENGINE_TYPE(Panel, "Tests.Panel", Engine::Behaviour)
public:
    Engine::EventList<int> onPick;
    // Shared by both panels so that calls on A and B land in one sequence. It outlives a test,
    // which is why SetUp clears it.
    static inline std::vector<std::string> log;

    void Open(int page) { log.push_back(name() + ".Open " + std::to_string(page)); }
    // std::to_string prints six decimals, so 3 becomes "3.000000" and the first three characters
    // give "3.0".
    void SetScale(float scale) { log.push_back(name() + ".SetScale " + std::to_string(scale).substr(0, 3)); }
    void Fail() { throw std::runtime_error("panel broke"); }
    void OnPicked(int page) { log.push_back(name() + ".OnPicked " + std::to_string(page)); }

    static void Reflect(Engine::Reflector<Panel>& r) {
        r.Field("onPick", &Panel::onPick);
        r.Method("Open", &Panel::Open).Method("SetScale", &Panel::SetScale).Method("Fail", &Panel::Fail);
    }
};

/// Names objects in JSON as {"ref": "<name>"} and finds them with SceneObject::Find.
class NameResolver : public Engine::ReferenceResolver {
public:
    // The name always finds a scene object first; if the wanted type is a component, that
    // component is then fetched from it. A missing "ref" key throws from at(), while an unknown
    // name sets error and returns null.
    Engine::Object* Resolve(const json& value, const Engine::TypeInfo& wanted, std::string& error) override {
        SceneObject* object = SceneObject::Find(value.at("ref").get<std::string>());
        if (!object) return error = "no such object", nullptr;
        if (wanted.IsSubclassOf(Engine::Component::StaticType())) return object->GetComponent(wanted);
        return object;
    }
    json Write(const Engine::Object& target) override {
        // A target that is not a scene object is taken to be a component, and is written under the
        // name its name() returns.
        const auto* object = dynamic_cast<const SceneObject*>(&target);
        return {{"ref", object ? object->name : static_cast<const Engine::Component&>(target).name()}};
    }
};

class EventList : public EngineTest {
protected:
    void SetUp() override {
        Engine::TypeRegistry::Register<Panel>();
        Panel::log.clear();
        a = SceneObject::Create("A")->AddComponent<Panel>();
        b = SceneObject::Create("B")->AddComponent<Panel>();
    }
    // Leaves componentType unset, so the method is looked up on the target itself. Without an
    // argument the call carries an empty MethodArgument.
    static PersistentCall Call(Engine::Object* target, const char* method, MethodArgument argument = {}) {
        PersistentCall call;
        call.target = target;
        call.method = method;
        call.argument = std::move(argument);
        return call;
    }
    Panel* a = nullptr;
    Panel* b = nullptr;
};

}  // namespace

TEST_F(EventList, InvokeRunsPersistentCallsInOrderThenListeners) {
    Engine::EventList<int> list;
    list.persistentCalls.push_back(Call(a, "Open", 2));
    // The target is the scene object, but componentType sends the call to its Panel. The stored
    // int 3 must be converted, since SetScale takes a float.
    PersistentCall onObject = Call(b->sceneObject(), "SetScale", 3);
    onObject.componentType = "Tests.Panel";
    list.persistentCalls.push_back(onObject);
    list.persistentCalls.push_back(Call(b->sceneObject(), "SetActive", false));
    PersistentCall dynamic = Call(a, "Open");
    // A dynamic call passes on the value given to Invoke, so this one logs 7 where the first Open
    // logs its stored 2.
    dynamic.dynamic = true;
    list.persistentCalls.push_back(dynamic);
    list.AddListener([](int page) { Panel::log.push_back("listener " + std::to_string(page)); });
    list.AddListener(b, &Panel::OnPicked);

    list.Invoke(7);

    // SetActive leaves no log entry and is checked on the next line. It runs before the listeners,
    // so "B.OnPicked 7" also shows that a listener on an inactive object is still called.
    EXPECT_EQ(Panel::log, (std::vector<std::string>{"A.Open 2", "B.SetScale 3.0", "A.Open 7", "listener 7", "B.OnPicked 7"}));
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    // Four persistent calls; the two listeners are not counted.
    EXPECT_EQ(list.GetPersistentEventCount(), 4);
}

TEST_F(EventList, BadCallsAreLoggedDeadTargetsSkippedAndTheRestStillRuns) {
    Engine::EventList<> list;
    Engine::SceneObject* doomed = SceneObject::Create("Doomed");
    list.persistentCalls.push_back(Call(doomed, "SetActive", true));
    list.persistentCalls.push_back(Call(a, "Fail"));
    list.persistentCalls.push_back(Call(a, "Close"));
    PersistentCall missing = Call(a->sceneObject(), "Open", 1);
    missing.componentType = "Tests.Missing";
    list.persistentCalls.push_back(missing);
    // Open needs an int, but EventList<> has no argument to hand on, so this call can only be
    // reported.
    PersistentCall dynamic = Call(a, "Open");
    dynamic.dynamic = true;
    list.persistentCalls.push_back(dynamic);
    list.persistentCalls.push_back(Call(b, "Open", 5));
    // Destroyed after its call was stored, so Invoke meets a target that was valid once and is now
    // dead.
    Engine::DestroyImmediate(doomed);

    Engine::Debug::ScopedCapture log;
    list.Invoke();

    EXPECT_EQ(Panel::log, (std::vector<std::string>{"B.Open 5"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Exception: panel broke"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Tests.Panel has no bindable method 'Close'"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'A' has no component 'Tests.Missing' for method 'Open'"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'A' Panel.Open wants the event's argument"));
    // Close, Tests.Missing and the dynamic Open make three errors. The dead target adds none, and
    // Fail is logged as an exception instead.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
}

TEST_F(EventList, ListenersAreRemovedByTokenOrMemberAndPersistentCallsStay) {
    Engine::EventList<int> list;
    list.persistentCalls.push_back(Call(a, "Open", 1));
    const Engine::EventToken token = list.AddListener([](int) { Panel::log.push_back("lambda"); });
    list.AddListener(b, &Panel::OnPicked);
    EXPECT_EQ(list.listenerCount(), 2u);
    EXPECT_TRUE(list.RemoveListener(token));
    EXPECT_TRUE(list.RemoveListener(b, &Panel::OnPicked));
    // The token was used up by the first removal, so a second try reports false and changes
    // nothing.
    EXPECT_FALSE(list.RemoveListener(token));
    list.AddListener([](int) { Panel::log.push_back("lambda"); });
    list.RemoveAllListeners();
    // With the listeners gone, only the stored call runs, and it uses its own 1, not the 0 passed
    // here.
    list.Invoke(0);
    EXPECT_EQ(Panel::log, (std::vector<std::string>{"A.Open 1"}));
}

TEST_F(EventList, JsonRoundTripAndClonesRemapTargets) {
    NameResolver resolver;
    Engine::ReferenceResolver::current = &resolver;
    const json calls = json::parse(R"([
        {"target": {"ref": "B"}, "component": "Tests.Panel", "method": "SetScale", "argument": 2.5},
        {"target": {"ref": "A"}, "method": "Open", "dynamic": true},
        {"target": {"ref": "B"}, "method": "SetActive", "argument": {"ref": "A"}}
    ])");
    std::string error;
    const bool read = Engine::FieldTraits<Engine::EventList<int>>::FromJson(a->onPick, calls, error);
    json written;
    Engine::FieldTraits<Engine::EventList<int>>::ToJson(a->onPick, written);
    std::string badError;
    // The method is an array here; the error must name the element and the key, as "[0].method".
    Engine::FieldTraits<Engine::EventList<int>>::FromJson(b->onPick, json::parse(R"([{"method": [1]}])"), badError);
    // The pointer is global and the resolver local, so it is reset before the first ASSERT, which
    // could leave the test early and keep a dangling pointer.
    Engine::ReferenceResolver::current = nullptr;

    ASSERT_TRUE(read) << error;
    ASSERT_EQ(a->onPick.GetPersistentEventCount(), 3);
    EXPECT_EQ(a->onPick.persistentCalls[0].target.Get(), b->sceneObject());
    EXPECT_TRUE(std::get<float>(a->onPick.persistentCalls[0].argument) == 2.5f);
    EXPECT_TRUE(a->onPick.persistentCalls[1].dynamic);
    EXPECT_EQ(std::get<Ref<Engine::Object>>(a->onPick.persistentCalls[2].argument).Get(), a->sceneObject());
    EXPECT_EQ(written[0]["target"], json::parse(R"({"ref": "B"})"));
    EXPECT_EQ(written[0]["component"], "Tests.Panel");
    // operator[] on a non-const json adds a missing key as null, so this holds whether the
    // argument was left out or written as null.
    EXPECT_EQ(written[1]["argument"], json());
    EXPECT_EQ(badError, "[0].method: expected a string, got array");

    // A clone's calls that pointed into the original tree point into the clone; others stay.
    b->sceneObject()->transform()->SetParent(a->transform());
    // Keeps the SetScale call on B and the Open call on A. B is now A's child, so both targets lie
    // inside the tree that is cloned next.
    a->onPick.persistentCalls.resize(2);
    Panel* copy = Engine::Instantiate(*a);
    // The original target was B, child 0 of A, so the clone's call must point to child 0 of the
    // clone.
    EXPECT_EQ(copy->onPick.persistentCalls[0].target.Get(), copy->transform()->GetChild(0)->sceneObject());
    EXPECT_EQ(copy->onPick.persistentCalls[1].target.Get(), copy->sceneObject());
    // This object is not under A, so the clone has no counterpart for it and must keep the same
    // target.
    a->onPick.persistentCalls[0].target = SceneObject::Create("Outside");
    EXPECT_EQ(Engine::Instantiate(*a)->onPick.persistentCalls[0].target, a->onPick.persistentCalls[0].target);
}
