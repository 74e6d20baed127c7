/*
 * Checks how reflected fields are read from JSON, written back and copied between components. The
 * fixture looks a field up by name and calls its type-erased fromJson or toJson on one Derived
 * component, so the tests reach the traits of each type the way generic code does. Copying goes
 * through CopyFields with a RefRemap, which redirects references into a copied tree. The last test
 * calls the colour and rectangle traits directly.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTest.h"
#include "ReflectionTypes.h"

using nlohmann::json;
using ReflectionTypes::Derived;

namespace {

class FieldTraits : public EngineTest {
protected:
    void SetUp() override {
        Engine::TypeRegistry::Register<Derived>();
        target = Engine::SceneObject::Create("Target")->AddComponent<Derived>();
    }
    /// Reads one field from JSON; the error text, or "" on success.
    std::string Read(const char* field, const json& value) {
        std::string error;
        // field must be the name of a reflected field, since the result is used without a null
        // check. The cast is needed because the type-erased reader takes the base Object.
        const Engine::FieldInfo* f = Engine::ReflectionOf(Derived::StaticType()).FindField(field);
        return f->fromJson(static_cast<Engine::Object*>(target), value, error) ? "" : error;
    }
    Derived* target = nullptr;
};

}  // namespace

TEST_F(FieldTraits, JsonReadsEveryKind) {
    EXPECT_EQ(Read("flag", true), "");
    EXPECT_EQ(Read("count", 12), "");
    // A float field takes a whole JSON number, while an integer field refuses 2.5 in the next
    // test.
    EXPECT_EQ(Read("speed", 3), "");
    EXPECT_EQ(Read("label", "hex"), "");
    EXPECT_EQ(Read("mode", 2), "");
    EXPECT_EQ(Read("offset", json::parse(R"([1, 2, 3])")), "");
    EXPECT_EQ(Read("turn", json::parse(R"({"x": 0, "y": 0, "z": 0, "w": 1})")), "");
    EXPECT_EQ(Read("nested", json::parse(R"({"weight": 0.5, "steps": [1, 2]})")), "");
    // null is a valid reference: the list gets one empty element rather than an error.
    EXPECT_EQ(Read("targets", json::parse("[null]")), "");
    EXPECT_EQ(Read("switches", json::parse("[true, false]")), "");

    EXPECT_TRUE(target->flag);
    EXPECT_EQ(target->count, 12);
    EXPECT_EQ(target->speed, 3.0f);
    EXPECT_EQ(target->label, "hex");
    EXPECT_EQ(target->mode, ReflectionTypes::Mode::Run);
    // The mode was 2, which is Run, so reading "Idle" shows that the name really changes the
    // value.
    EXPECT_EQ(Read("mode", "Idle"), "") << "a named enum reads its names too";
    EXPECT_EQ(target->mode, ReflectionTypes::Mode::Idle);
    EXPECT_TRUE(target->offset == Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(target->turn == Engine::Quaternion());
    EXPECT_EQ(target->nested.weight, 0.5f);
    EXPECT_EQ(target->nested.steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(target->targets.size(), 1u);
    EXPECT_EQ(target->switches, (std::vector<bool>{true, false}));

    json out;
    // The same json is reused for the next field, so toJson has to replace the old content, not
    // add to it.
    Engine::ReflectionOf(Derived::StaticType()).FindField("nested")->toJson(static_cast<Engine::Object*>(target), out);
    EXPECT_EQ(out, json::parse(R"({"weight": 0.5, "steps": [1, 2]})"));
    Engine::ReflectionOf(Derived::StaticType()).FindField("offset")->toJson(static_cast<Engine::Object*>(target), out);
    EXPECT_EQ(out, json::parse("[1.0, 2.0, 3.0]"));
}

TEST_F(FieldTraits, JsonOfTheWrongKindNamesWhatWasExpected) {
    struct Case {
        const char* field;
        json value;
        const char* error;
    };
    // The texts follow a pattern: for a nested value the path comes first, as in ".steps[1]", then
    // the problem. 2.5 is refused rather than rounded, and 5000000000 is a whole number but above
    // the int limit of 2147483647. The misspelt "wieght" is deliberate, as an unknown key must be
    // reported and not ignored.
    const Case cases[] = {
        {"flag", 1, "expected a boolean, got number"},
        {"count", "3", "expected an integer, got string"},
        {"count", 2.5, "expected an integer, got number"},
        {"count", 5000000000, "5000000000 is out of range"},
        {"label", json(), "expected a string, got null"},
        {"mode", "Walk", "'Walk' names no value"},
        {"offset", json::parse("[1, 2]"), "expected an array of 3 numbers, got array of 2"},
        {"nested", json::parse(R"({"steps": [1, "x"]})"), ".steps[1]: expected an integer, got string"},
        {"nested", json::parse(R"({"wieght": 1})"), ".wieght: unknown field"},
        {"anchor", json::parse(R"({"ref": "A"})"), "references are read only by the object-file loader"},
    };
    // Three rows try to write count, so a known value set beforehand shows whether a failed read
    // touched it.
    target->count = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(Read(c.field, c.value), c.error);
    }
    EXPECT_EQ(target->count, 9) << "a value of the wrong kind leaves the field unchanged";
}

TEST_F(FieldTraits, CopyRemapsReferencesInsideTheCopiedTree) {
    Engine::SceneObject* inside = Engine::SceneObject::Create("Inside");
    Engine::SceneObject* insideCopy = Engine::SceneObject::Create("InsideCopy");
    Engine::SceneObject* outside = Engine::SceneObject::Create("Outside");
    // One reference of each sort: to an object with a copy, to one without, and none at all.
    target->targets = {inside, outside, nullptr};
    target->nested.steps = {4};
    auto* copy = Engine::SceneObject::Create("Copy")->AddComponent<Derived>();

    Engine::RefRemap remap;
    // Only this pair is registered, so "outside" has no entry and its reference must be copied as
    // it is.
    remap.Add(*inside, *insideCopy);
    // The vector in nested is copied along, and the copy's own default fields are overwritten.
    Engine::CopyFields(*target, *copy, remap);

    ASSERT_EQ(copy->targets.size(), 3u);
    EXPECT_EQ(copy->targets[0].Get(), insideCopy);
    EXPECT_EQ(copy->targets[1].Get(), outside);
    EXPECT_TRUE(copy->targets[2].IsEmpty());
    EXPECT_EQ(copy->nested.steps, (std::vector<int>{4}));
}

TEST_F(FieldTraits, ColoursAndRectanglesReadEveryAuthoredForm) {
    using Engine::Color;
    struct Case {
        json in;
        Color expected;
    };
    // Alpha may be left out of the array and object forms and is then 1. In the hex form the last
    // two digits are alpha: 80 is 128, so the value is 128/255, about 0.502.
    const Case colours[] = {
        {json::parse("[1, 0.5, 0]"), Color(1, 0.5f, 0, 1)},
        {json::parse("[1, 0.5, 0, 0.25]"), Color(1, 0.5f, 0, 0.25f)},
        {json::parse(R"({"r": 0, "g": 1, "b": 0})"), Color(0, 1, 0, 1)},
        {"#FF000080", Color(1, 0, 0, 128 / 255.0f)},
    };
    for (const Case& c : colours) {
        Color value;
        std::string error;
        EXPECT_TRUE(Engine::FieldTraits<Color>::FromJson(value, c.in, error)) << c.in << ": " << error;
        EXPECT_TRUE(value == c.expected) << c.in;
    }
    Color value;
    std::string error;
    EXPECT_FALSE(Engine::FieldTraits<Color>::FromJson(value, "#nope", error));
    // The message has to quote the rejected text, so that an author can find it in the data.
    EXPECT_NE(error.find("#nope"), std::string::npos);

    Engine::Rect rect;
    EXPECT_TRUE(Engine::FieldTraits<Engine::Rect>::FromJson(rect, json::parse(R"({"x": 1, "y": 2, "width": 3, "height": 4})"), error));
    EXPECT_EQ(rect.width, 3.0f);
    EXPECT_FALSE(Engine::FieldTraits<Engine::Rect>::FromJson(rect, json::parse(R"({"x": 1})"), error));
    // x is present, so the first missing key is y and the error names that one; unlike alpha, the
    // parts of a rectangle have no default.
    EXPECT_EQ(error, ".y: expected a number");
}
