/*
 * Checks the global variables read from a JSON asset and the parameters that bind to them. A
 * parameter stores the referenceId of a global, found by name or given directly, and looks up the
 * value through it; a local variable found by the current resolver comes first. Parameters can
 * read a global but not change it. The variables sit behind static functions, so the fixture
 * resets them around each test.
 */
#include "QvTools/Fsm/Core/Global/FsmGlobalVariables.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/AssetFolder.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Fsm/Core/Variables/VariableResolver.h"
#include "QvTools/QvToolsTest.h"

using QvTool::Fsm::_FsmVarFloat;
using QvTool::Fsm::FsmFloat;
namespace QF = QvTool::Fsm;
using QvTool::Fsm::FsmVariable1;

namespace {

class FsmGlobalVariables : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // Drops whatever an earlier test loaded, so that lookups see only the assets of this test.
        QF::FsmGlobalVariables::Reset();
    }
    void TearDown() override {
        QF::FsmGlobalVariables::Reset();
        QvToolsTest::TearDown();
    }

    // Call this before the first lookup of a test. The ids 12 and 13 are the ones the tests below
    // refer to.
    void WriteGlobals() {
        assets.Write("Resources/FsmGlobalVariables.fsmvars.json", R"({"variables": [
            {"name": "Speed", "type": "float", "value": 2, "referenceId": 12},
            {"name": "Count", "type": "int", "value": 3, "referenceId": 13}]})");
    }

    // Returns false and fills error when the binding fails. Malformed JSON text throws from parse
    // instead.
    static bool Read(FsmFloat& param, const char* text, std::string& error) {
        return Engine::FieldTraits<FsmFloat>::FromJson(param, nlohmann::json::parse(text), error);
    }

    AssetFolder assets;
};

}  // namespace

TEST_F(FsmGlobalVariables, MissingAssetAnswersNoneQuietly) {
    // Opened before the first lookup so that a message from any of the calls below is counted.
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(QF::FsmGlobalVariables::instance(), nullptr);
    EXPECT_EQ(QF::FsmGlobalVariables::FindVariable(12), nullptr);
    EXPECT_EQ(QF::FsmGlobalVariables::GetReferenceId("Speed"), -1);

    FsmFloat param;
    // An id that no global answers to makes the parameter read as none, with the type's zero as
    // its value.
    param.referenceId = 12;
    EXPECT_TRUE(param.IsNone());
    EXPECT_FLOAT_EQ(param.Value(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0u);
}

TEST_F(FsmGlobalVariables, LooksUpByIdAndName) {
    WriteGlobals();
    ASSERT_NE(QF::FsmGlobalVariables::instance(), nullptr);
    EXPECT_EQ(QF::FsmGlobalVariables::GetReferenceId("Count"), 13);
    // Names match by exact case. The -1 for an unknown name finds no variable either, so the
    // result can be passed on to FindVariable unchecked.
    EXPECT_EQ(QF::FsmGlobalVariables::GetReferenceId("count"), -1);
    EXPECT_EQ(QF::FsmGlobalVariables::FindVariable(13)->name, "Count");
    EXPECT_EQ(QF::FsmGlobalVariables::FindVariable(-1), nullptr);
    EXPECT_EQ(QF::FsmGlobalVariables::FindVariable(14), nullptr);
}

TEST_F(FsmGlobalVariables, ParametersReadGlobalsButNeverWriteThem) {
    WriteGlobals();
    // Binding by name and binding by id must end in the same parameter.
    for (const char* form : {R"({"global": "Speed"})", R"({"globalId": 12})"}) {
        FsmFloat param;
        std::string error;
        ASSERT_TRUE(Read(param, form, error)) << form << ": " << error;
        EXPECT_TRUE(param.IsGlobalVariable()) << form;
        EXPECT_FALSE(param.IsNone()) << form;
        EXPECT_EQ(param.GetDisplayName(), "Globals/Speed") << form;
        EXPECT_FLOAT_EQ(param.Value(), 2.0f) << form;
        // The write is dropped without an error: the parameter still reads 2, and the check after
        // the loop shows that the asset's own variable is unchanged.
        param.SetValue(5.0f);
        EXPECT_FLOAT_EQ(param.Value(), 2.0f) << form;
    }
    EXPECT_FLOAT_EQ(dynamic_cast<FsmVariable1<float>*>(QF::FsmGlobalVariables::FindVariable(12))->value, 2.0f);
}

TEST_F(FsmGlobalVariables, LocalVariableWinsOverGlobal) {
    WriteGlobals();
    _FsmVarFloat local;
    // Differs from the global Speed only in case, so the display name tells which of the two was
    // chosen.
    local.name = "speed";
    local.value = 7.0f;
    // Offers one variable under its exact name and does not own it, so the variable must outlive
    // the resolver.
    struct One final : QvTool::Fsm::VariableResolver {
        QvTool::Fsm::FsmVariable* variable;
        explicit One(QvTool::Fsm::FsmVariable* v) : variable(v) {}
        QvTool::Fsm::FsmVariable* Find(std::string_view name) const override { return name == variable->name ? variable : nullptr; }
    } locals(&local);
    // Makes locals the current resolver while the scope lives; Read takes no resolver argument, so
    // the scope must be open before it runs.
    QvTool::Fsm::VariableResolver::Scope scope(locals);

    FsmFloat param;
    std::string error;
    ASSERT_TRUE(Read(param, R"({"var": "speed", "global": "Speed"})", error)) << error;
    // The global's id is kept as well, but reads and writes go to the local variable.
    EXPECT_EQ(param.referenceId, 12);
    EXPECT_FLOAT_EQ(param.Value(), 7.0f);
    EXPECT_EQ(param.GetDisplayName(), "speed");
    param.SetValue(8.0f);
    EXPECT_FLOAT_EQ(local.value, 8.0f);
}

TEST_F(FsmGlobalVariables, BindingToAMissingOrMistypedGlobalFails) {
    WriteGlobals();
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"global": "Slow"})", ".global: no global variable 'Slow'"},
        {R"({"globalId": 99})", ".globalId: no global variable with referenceId 99"},
        {R"({"global": "Count"})", "variable 'Count' holds int, not float"},
    };
    for (const auto& c : cases) {
        // Made anew each round, like the error text, so one case cannot pass on what the case
        // before it left.
        FsmFloat param = 1.0f;
        std::string error;
        EXPECT_FALSE(Read(param, c.json, error)) << c.json;
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(FsmGlobalVariables, BadEntriesAreLeftOutWithOneLineEach) {
    Engine::Debug::ScopedCapture log;
    auto asset = QF::FsmGlobalVariables::FromJson(nlohmann::json::parse(R"({"variables": [
        {"name": "Speed", "type": "float", "value": 2, "referenceId": 12},
        {"name": "Again", "type": "float", "referenceId": 12},
        {"name": "Odd", "type": "complex", "referenceId": 14},
        {"name": "Bad", "type": "int", "value": "x", "referenceId": 15},
        {"name": "Extra", "type": "int", "referenceId": 16, "scope": "all"},
        {"name": "Count", "type": "int", "referenceId": 17}], "version": 2})"), "G.fsmvars.json");
    // Of six entries, those at 1 to 4 are dropped. The first use of id 12 keeps it, so Speed
    // stays, and Count moves from index 5 to 1.
    ASSERT_EQ(asset->variables.size(), 2u);
    EXPECT_EQ(asset->variables[1]->name, "Count");
    // The paths count entries as they stand in the JSON, not in the shortened result. The unknown
    // version key is reported but does not reject the asset.
    const std::string lines[] = {
        "G.fsmvars.json: /version: unknown key",
        "G.fsmvars.json: /variables/1/referenceId: referenceId 12 is used twice",
        "G.fsmvars.json: /variables/2/type: unknown variable type 'complex'",
        "G.fsmvars.json: /variables/3/value: expected an integer, got string",
        "G.fsmvars.json: /variables/4/scope: unknown key",
    };
    for (const std::string& line : lines) EXPECT_TRUE(log.Contains(Engine::LogType::Error, line)) << line;
    // Together with the loop above, this rules out a second message for the same entry.
    EXPECT_EQ(log.Count(Engine::LogType::Error), std::size(lines));
}
