/*
 * Checks the variables a machine owns: finding them by name and type, telling whether they refer
 * to a living object, and creating them from the type names used in graphs. Look-ups hand out the
 * machine's own object, so a value written there is seen by each parameter bound to it.
 */
#include "QvTools/Fsm/Core/Variables/FsmVariable.h"

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Fsm/Core/Variables/FsmVariableTypes.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"
#include "QvTools/QvToolsTest.h"

namespace QF = QvTool::Fsm;

namespace {

class FsmVariable : public QvToolsTest {
protected:
    template <class V>
    static V& Add(QF::Fsm& fsm, const std::string& name) {
        // The machine takes over the variable, and the reference returned is to that same object,
        // so it holds only as long as the machine. The cast is sound because the object was just
        // created as a V.
        auto variable = std::make_unique<V>();
        variable->name = name;
        return static_cast<V&>(fsm.AddVariable(std::move(variable)));
    }
};

}  // namespace

TEST_F(FsmVariable, TypedLookUpAnswersOnlyTheFirstVariableOfThatName) {
    QF::Fsm fsm;
    Add<QF::_FsmVarInt>(fsm, "x").value = 4;
    Add<QF::_FsmVarFloat>(fsm, "x").value = 2.0f;
    auto& y = Add<QF::_FsmVarFloat>(fsm, "y");

    EXPECT_EQ(fsm.GetVariable<float>("x"), nullptr);  // the first "x" holds an int
    ASSERT_NE(fsm.GetVariable<int>("x"), nullptr);
    EXPECT_EQ(fsm.GetVariable<int>("x")->Value(), 4);
    EXPECT_EQ(fsm.GetVariable<float>("y"), &y);
    EXPECT_EQ(fsm.GetVariable<float>("Y"), nullptr);

    // Code hands a value to a graph through the shared variable object.
    QF::FsmFloat param;
    // Binds to the variable itself, so the 3 written afterwards through the machine is what the
    // parameter reads.
    param.SetFsmVariable(&y);
    fsm.GetVariable<float>("y")->SetValue(3.0f);
    EXPECT_FLOAT_EQ(param.Value(), 3.0f);
}

TEST_F(FsmVariable, ComponentVariablesKnowTheirOwner) {
    Engine::SceneObject* hand = Engine::SceneObject::Create("Hand");
    QF::_FsmVarTransform transform;
    QF::_FsmVarSceneObject object;
    QF::_FsmVarListTransform list;
    QF::_FsmVarFloat plain;
    EXPECT_EQ(transform.ComponentOwner(), nullptr);
    transform.value = hand->transform();
    object.value = hand;
    EXPECT_EQ(transform.ComponentOwner(), hand);
    EXPECT_EQ(object.ComponentOwner(), nullptr);  // a scene object is no component
    EXPECT_TRUE(list.IsArrayOrList());
    EXPECT_FALSE(plain.IsArrayOrList());
    // A float refers to no object, and that counts as a null reference.
    EXPECT_TRUE(plain.IsNullReference());
    EXPECT_EQ(plain.VariableType(), typeid(float));

    Engine::DestroyImmediate(hand);
    // The variable still holds its reference, but a destroyed object reads as null, so no owner is
    // left to return.
    EXPECT_EQ(transform.ComponentOwner(), nullptr);
    EXPECT_TRUE(transform.IsNullReference());
}

TEST_F(FsmVariable, TypeNamesCreateTheirVariables) {
    const struct {
        const char* name;
        // A reference, because std::type_info cannot be copied; the objects typeid yields last for
        // the whole program.
        const std::type_info& type;
        bool list;
    } cases[] = {
        {"float", typeid(float), false},
        {"list<transform>", typeid(std::vector<Engine::Ref<Engine::Transform>>), true},
        {"sceneObject", typeid(Engine::Ref<Engine::SceneObject>), false},
        {"FsmVariable<FsmSceneObject>", typeid(QF::FsmSceneObject), false},
        {"boundEvent", typeid(Engine::EventList<>), false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QF::FsmVariable> variable = QF::FsmVariableTypes::Create(c.name);
        ASSERT_NE(variable, nullptr) << c.name;
        EXPECT_EQ(variable->VariableType(), c.type) << c.name;
        EXPECT_EQ(variable->IsArrayOrList(), c.list) << c.name;
    }
    // Type names are case-sensitive, and an unknown one gives null instead of a variable.
    EXPECT_EQ(QF::FsmVariableTypes::Create("Float"), nullptr);
}
