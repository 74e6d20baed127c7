/*
 * Checks action parameters, which either carry a constant or read and write a variable they are
 * bound to. Much of it concerns the quiet cases: a parameter with no variable, one of another type
 * or a destroyed object must answer a default or null instead of failing. The rest covers the JSON
 * form, where a binding by name needs a VariableResolver scope to be open while the parameter is
 * read.
 */
#include "QvTools/Fsm/Core/Variables/ReferenceVariable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Fsm/Core/Variables/VariableResolver.h"
#include "QvTools/QvToolsTest.h"

using QvTool::Fsm::_FsmVarFloat;
using QvTool::Fsm::_FsmVarInt;
using QvTool::Fsm::_FsmVarSceneObject;
using QvTool::Fsm::FsmFloat;
using QvTool::Fsm::FsmInt;
using QvTool::Fsm::FsmIntList;
using QvTool::Fsm::FsmSceneObject;
using QvTool::Fsm::FsmString;
using QvTool::Fsm::FsmVariable;
using QvTool::Fsm::FsmVector3;
using QvTool::Fsm::VariableResolver;

namespace {

class ReferenceVariable : public QvToolsTest {};

/// Local variables by name, as a graph build offers them.
class Locals final : public VariableResolver {
public:
    // Answers the first variable with exactly this name, or null, which the reader turns into a
    // "no variable" error.
    FsmVariable* Find(std::string_view name) const override {
        for (FsmVariable* v : list)
            if (v->name == name) return v;
        return nullptr;
    }
    // Not owned: the variables must outlive every look-up through this list.
    std::vector<FsmVariable*> list;
};

// Reads one parameter from JSON text the way a field is read. Rejected content gives false and
// fills the error, but the text must be well-formed JSON, since the parser throws otherwise.
template <class P>
bool Read(P& param, const char* text, std::string& error) {
    return Engine::FieldTraits<P>::FromJson(param, nlohmann::json::parse(text), error);
}

}  // namespace

TEST_F(ReferenceVariable, ConstantReadsItsValueAndUnboundParameterIsNone) {
    FsmFloat constant = 2.5f;
    // Built without a value, a parameter is in variable mode with no variable, which is not the
    // same as a constant 0: it is none, and it drops writes.
    FsmFloat unbound;
    EXPECT_FLOAT_EQ(constant.Value(), 2.5f);
    EXPECT_FALSE(constant.IsNone());
    EXPECT_EQ(constant.GetDisplayName(), "Null Reference");
    EXPECT_FLOAT_EQ(unbound.Value(), 0.0f);
    EXPECT_TRUE(unbound.IsNone());
    EXPECT_TRUE(unbound.IsNullVariable());
    EXPECT_EQ(unbound.GetDisplayName(), "None");

    unbound.SetValue(4.0f);  // nothing to write
    EXPECT_FLOAT_EQ(unbound.Value(), 0.0f);
    constant.SetValue(4.0f);
    EXPECT_FLOAT_EQ(constant.Value(), 4.0f);
}

TEST_F(ReferenceVariable, BoundParametersShareTheLocalVariable) {
    _FsmVarFloat speed;
    speed.name = "speed";
    FsmFloat a;
    FsmFloat b;
    a.SetFsmVariable(&speed);
    b.SetFsmVariable(&speed);

    speed.SetValue(3.0f);
    EXPECT_FLOAT_EQ(a.Value(), 3.0f);
    // A write through one parameter goes to the variable, so the other parameter reads 5 as well.
    a.SetValue(5.0f);
    EXPECT_FLOAT_EQ(speed.Value(), 5.0f);
    EXPECT_FLOAT_EQ(b.Value(), 5.0f);
    EXPECT_EQ(a.GetDisplayName(), "speed");
    EXPECT_EQ(a.Variable(), &speed);
}

TEST_F(ReferenceVariable, VariableOfAnotherTypeReadsDefaultAndIsNotWritten) {
    _FsmVarInt count;
    count.value = 7;
    FsmFloat param;
    // Set directly, so an int variable ends up in a float parameter. Variable() then answers null
    // despite variableRef, and both reading and writing act as if nothing were bound.
    param.variableRef = &count;
    EXPECT_FLOAT_EQ(param.Value(), 0.0f);
    EXPECT_EQ(param.Variable(), nullptr);
    param.SetValue(1.5f);
    EXPECT_EQ(count.value, 7);
}

// The fraction is cut off: -2.7 gives -2 and -0.5 gives 0, where rounding down would give -3 and
// -1.
TEST_F(ReferenceVariable, FloatToIntTruncatesTowardZero) {
    const struct {
        float value;
        int expected;
    } cases[] = {{-2.7f, -2}, {2.7f, 2}, {-0.5f, 0}, {3.0f, 3}};
    for (const auto& c : cases) EXPECT_EQ(FsmFloat(c.value).ToInt(), c.expected) << c.value;
    EXPECT_EQ(FsmInt(5).ToInt(), 0);  // only float parameters convert
}

TEST_F(ReferenceVariable, ListIndexerAnswersDefaultOutsideTheList) {
    FsmIntList list = std::vector<int>{4, 5, 6};
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], 4);
    EXPECT_EQ(list[2], 6);
    // Valid indices for the three elements are 0 to 2. Both neighbours, -1 and 3, answer the
    // element type's default instead of reading outside the list.
    EXPECT_EQ(list[-1], 0);
    EXPECT_EQ(list[3], 0);
    FsmIntList none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(none[0], 0);
}

// The constant holds the reference itself while the bound parameter reads it through the variable;
// both have to notice that the object is gone.
TEST_F(ReferenceVariable, DestroyedObjectCountsAsNull) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Target");
    FsmSceneObject constant = object;
    _FsmVarSceneObject variable;
    variable.value = object;
    FsmSceneObject bound;
    bound.SetFsmVariable(&variable);
    EXPECT_FALSE(constant.IsNullVariable());
    EXPECT_FALSE(bound.IsNullVariable());
    EXPECT_FALSE(variable.IsNullReference());

    Engine::DestroyImmediate(object);
    EXPECT_TRUE(constant.IsNullVariable());
    EXPECT_TRUE(bound.IsNullVariable());
    EXPECT_TRUE(variable.IsNullReference());
    EXPECT_EQ(constant.Value().Get(), nullptr);
}

TEST_F(ReferenceVariable, StringAndInfoTexts) {
    // An unbound text parameter counts as empty, just like one that holds "".
    EXPECT_TRUE(FsmString().IsNullOrEmpty());
    EXPECT_TRUE(FsmString("").IsNullOrEmpty());
    EXPECT_FALSE(FsmString("x").IsNullOrEmpty());

    _FsmVarFloat speed;
    speed.name = "speed";
    speed.value = 2.5f;
    EXPECT_EQ(speed.ToInfo(), "<float> speed: 2.5");
    EXPECT_EQ(FsmVector3(Engine::Vector3(1, 2, 3)).ToString(), "[1.0,2.0,3.0]");
}

TEST_F(ReferenceVariable, ReadsEveryFileForm) {
    _FsmVarFloat x;
    x.name = "x";
    _FsmVarInt n;
    n.name = "n";
    Locals locals;
    locals.list = {&x, &n};
    // Makes the locals available to the reader until the end of the test; without an open scope
    // each "var" name would be refused.
    VariableResolver::Scope scope(locals);

    struct Case {
        const char* json;
        bool useVariable;
        FsmVariable* bound;
        float constant;
    };
    const Case good[] = {
        {"3.5", false, nullptr, 3.5f},
        {R"({"value": 1.25})", false, nullptr, 1.25f},
        {R"({"var": "x"})", true, &x, 0.0f},
        {R"({"var": null})", true, nullptr, 0.0f},
    };
    for (const Case& c : good) {
        // Starts from 9, a value none of the forms contains, so a constant that was not read would
        // show.
        FsmFloat param = 9.0f;
        std::string error;
        ASSERT_TRUE(Read(param, c.json, error)) << c.json << ": " << error;
        EXPECT_EQ(param.useVariable, c.useVariable) << c.json;
        EXPECT_EQ(param.variableRef, c.bound) << c.json;
        EXPECT_EQ(param.referenceId, -1) << c.json;
        // A bound parameter takes its value from the variable, so its own constant is compared
        // only when it is the one in use.
        if (!c.useVariable) {
            EXPECT_FLOAT_EQ(param.value, c.constant) << c.json;
        }
    }

    const struct {
        const char* json;
        // Errors inside the parameter start with the key's place, such as ".var", which a graph
        // load appends to its pointer as "/time/var". An error about the parameter as a whole has
        // no such start.
        const char* error;
    } bad[] = {
        {R"("fast")", "expected a number, got string"},
        {R"({"value": "fast"})", ".value: expected a number, got string"},
        {R"({"var": "n"})", "variable 'n' holds int, not float"},
        {R"({"var": "y"})", ".var: no variable 'y'"},
        {R"({"var": 3})", ".var: expected a variable name, got number"},
        {R"({"var": "x", "speed": 1})", ".speed: unknown key in a variable binding"},
    };
    // The last entry names a variable that exists, yet its extra key must stop the binding from
    // being made at all.
    for (const auto& c : bad) {
        FsmFloat param = 9.0f;
        std::string error;
        EXPECT_FALSE(Read(param, c.json, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
        EXPECT_FALSE(param.useVariable) << c.json;  // left as it was
        EXPECT_FLOAT_EQ(param.value, 9.0f) << c.json;
    }
}

TEST_F(ReferenceVariable, LocalBindingNeedsABuild) {
    FsmFloat param;
    std::string error;
    // No scope is open here, so the name cannot be looked up, whatever variables exist.
    EXPECT_FALSE(Read(param, R"({"var": "x"})", error));
    EXPECT_EQ(error, ".var: local variables are bound only while a graph is built");
}

TEST_F(ReferenceVariable, WritesWhatItReads) {
    _FsmVarFloat x;
    x.name = "x";
    FsmFloat bound;
    bound.SetFsmVariable(&x);
    const FsmFloat constant = 2.5f;
    const FsmFloat none;
    const std::pair<const FsmFloat*, const char*> cases[] = {
        {&constant, R"({"value":2.5})"}, {&bound, R"({"var":"x"})"}, {&none, R"({"var":null})"}};
    for (const auto& [param, json] : cases) {
        nlohmann::json out;
        Engine::FieldTraits<FsmFloat>::ToJson(*param, out);
        // dump() without arguments writes no spaces, so the expected texts have none. An unbound
        // parameter is written as {"var":null}, which reads back as unbound, not as the constant
        // 0.
        EXPECT_EQ(out.dump(), json);
    }
}

TEST_F(ReferenceVariable, BoundEventInvokesTheListItReads) {
    int constantCalls = 0;
    int variableCalls = 0;
    QvTool::Fsm::FsmBoundEvent constant;
    // A parameter built without a value is in variable mode, so this has to be switched off for
    // Invoke to use the listeners in its own value.
    constant.useVariable = false;
    constant.value.AddListener([&constantCalls] { ++constantCalls; });
    QvTool::Fsm::_FsmBoundEvent list;
    list.value.AddListener([&variableCalls] { ++variableCalls; });
    QvTool::Fsm::FsmBoundEvent bound;
    bound.SetFsmVariable(&list);
    QvTool::Fsm::FsmBoundEvent none;

    constant.Invoke();
    bound.Invoke();
    none.Invoke();  // nothing to invoke
    // One call each: an invoke reaches the constant's list or the variable's, not both, and the
    // unbound one adds nothing.
    EXPECT_EQ(constantCalls, 1);
    EXPECT_EQ(variableCalls, 1);
}
