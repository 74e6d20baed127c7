/*
 * Looks up reflected members by name and calls methods through InvokeMethod on a live component.
 * The fixture registers Derived, then creates an object carrying it, which the tests use as target
 * and as object argument. Successful calls are confirmed by reading the component's fields;
 * refused calls must return false, log an error and leave the component unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTest.h"
#include "ReflectionTypes.h"

using ReflectionTypes::Derived;

namespace {

class ReflectionInfo : public EngineTest {
protected:
    void SetUp() override {
        Engine::TypeRegistry::Register<Derived>();
        object = Engine::SceneObject::Create("Target");
        target = object->AddComponent<Derived>();
    }
    // Neither pointer is owned here: the scene holds the object, and the base fixture destroys all
    // scenes after the test.
    Engine::SceneObject* object = nullptr;
    Derived* target = nullptr;
};

}  // namespace

TEST_F(ReflectionInfo, BaseFieldsAndMethodsComeFirst) {
    const Engine::ReflectionInfo& info = Engine::ReflectionOf(Derived::StaticType());
    std::vector<std::string> fields;
    for (const auto& f : info.fields) fields.push_back(f.name);
    // "speed" comes from Base and the rest from Derived, in the order of its Reflect calls, so
    // reordering those breaks this test.
    EXPECT_EQ(fields, (std::vector<std::string>{"speed", "flag", "count", "label", "mode", "offset", "turn", "nested",
                                                "targets", "switches", "anchor"}));
    ASSERT_FALSE(info.methods.empty());
    EXPECT_EQ(info.methods.front().name, "Play");
    EXPECT_EQ(info.FindMethod("SetObject")->argument, Engine::ArgumentKind::Object);
    // Types are compared by address, which relies on there being one TypeInfo per type.
    EXPECT_EQ(info.FindMethod("SetObject")->objectType, &Engine::SceneObject::StaticType());
    EXPECT_EQ(info.FindField("missing"), nullptr);
    EXPECT_TRUE(Engine::ReflectionOf(Engine::Behaviour::StaticType()).fields.empty());
}

TEST_F(ReflectionInfo, InvokeMethodPassesEachArgumentKind) {
    EXPECT_TRUE(Engine::InvokeMethod(*target, "Play"));
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetFlag", true));
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetCount", 4));
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetSpeed", 2.5f));
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetLabel", std::string("hex")));
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetObject", Engine::Ref<Engine::Object>(object)));
    // SetAnchor takes a Ref<Transform> and SetObject a raw pointer; both are given a Ref<Object>
    // that has to be narrowed to the parameter's type.
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetAnchor", Engine::Ref<Engine::Object>(object->transform())));
    EXPECT_EQ(target->plays, 1);
    EXPECT_TRUE(target->flag);
    EXPECT_EQ(target->count, 4);
    EXPECT_EQ(target->speed, 2.5f);
    EXPECT_EQ(target->label, "hex");
    EXPECT_EQ(target->lastObject, object);
    EXPECT_EQ(target->anchor.Get(), object->transform());
    // An empty object argument is passed as nullptr.
    EXPECT_TRUE(Engine::InvokeMethod(*target, "SetObject", Engine::Ref<Engine::Object>()));
    EXPECT_EQ(target->lastObject, nullptr);
}

TEST_F(ReflectionInfo, InvokeMethodRefusesUnknownMethodsAndWrongArguments) {
    struct Case {
        const char* method;
        Engine::MethodArgument argument;
        const char* error;
    };
    // Kinds must match exactly: 2.0f is not turned into an int although it is whole, and a
    // SceneObject is not exchanged for its Transform. Empty braces stand for no argument.
    const Case cases[] = {
        {"Jump", {}, "Tests.Reflection.Derived has no bindable method 'Jump'"},
        {"SetCount", 2.0f, "Tests.Reflection.Derived.SetCount takes an int, got a float"},
        {"Play", 1, "Tests.Reflection.Derived.Play takes no argument, got an int"},
        {"SetLabel", {}, "SetLabel takes a string, got no argument"},
        {"SetAnchor", Engine::Ref<Engine::Object>(object), "SetAnchor takes a Transform, got a SceneObject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Created anew for each case, so an error logged by an earlier one cannot satisfy a later
        // check.
        Engine::Debug::ScopedCapture log;
        EXPECT_FALSE(Engine::InvokeMethod(*target, c.method, c.argument));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
    }
    // A refused call must not have reached the method.
    EXPECT_EQ(target->count, 0);
    EXPECT_EQ(target->plays, 0);
}
