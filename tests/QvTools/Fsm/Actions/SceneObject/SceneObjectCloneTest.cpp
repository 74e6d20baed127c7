/*
 * Checks the clone action by running it to "Done" and inspecting the object it stored in a bound
 * variable: its parent, local position, layer and scale. Template and parent are given different
 * layers, and the template an offset and a scale of 2, so each property tells whether it was kept,
 * taken from the parent or reset. A second test leaves the template out and checks that nothing is
 * created or stored.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectClone.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;
using Engine::Vector3;

namespace {

class SceneObjectClone : public SceneObjectActionTest {};

// The clone sits at the parent's origin, takes the parent's layer with `changeLayer` and keeps the
// template's scale only with `isTemplateSize`.
TEST_F(SceneObjectClone, ClonesUnderTheParentAndStoresTheClone) {
    struct Case {
        bool changeLayer;
        bool isTemplateSize;
    };
    // The flags are flipped together: the first case expects layer 5 and scale 1, the second layer
    // 3 and scale 2.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.changeLayer);
        Rig rig = MakeRig(true);
        Engine::SceneObject* tmpl = Make("Item");
        tmpl->layer = 3;
        // A non-zero offset, so that a clone which kept the template's position would fail the
        // check for the origin.
        tmpl->transform()->SetLocalPosition(Vector3(5.0f, 5.0f, 0.0f));
        tmpl->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        Engine::SceneObject* parent = Make("Parent");
        parent->layer = 5;
        auto& stored = AddVariable<QvTool::Fsm::_FsmVarSceneObject>(rig, "clone");
        auto& action = rig.run->AddAction<Actions::SceneObjectClone>();
        action.template_ = tmpl;
        action.parent = parent;
        action.changeLayer = c.changeLayer;
        action.isTemplateSize = c.isTemplateSize;
        action.storeObj.SetFsmVariable(&stored);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        // Must stop the test on failure, since the checks below dereference the stored clone.
        ASSERT_TRUE(stored.value);
        EXPECT_NE(stored.value.Get(), tmpl);
        EXPECT_EQ(stored.value->transform()->parent(), parent->transform());
        EXPECT_EQ(stored.value->transform()->localPosition(), Vector3::zero());
        EXPECT_EQ(stored.value->layer, c.changeLayer ? 5 : 3);
        EXPECT_EQ(stored.value->transform()->localScale(), c.isTemplateSize ? Vector3(2.0f, 2.0f, 2.0f) : Vector3::one());
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(SceneObjectClone, WithoutTemplateFinishesAndStoresNothing) {
    Rig rig = MakeRig(true);
    Engine::SceneObject* parent = Make("Parent");
    auto& stored = AddVariable<QvTool::Fsm::_FsmVarSceneObject>(rig, "clone");
    // Starts with a live object in the variable, so that storing null would be noticed as well as
    // storing a clone.
    stored.value = parent;
    auto& action = rig.run->AddAction<Actions::SceneObjectClone>();
    action.parent = parent;
    action.storeObj.SetFsmVariable(&stored);
    Wake(rig);
    Frames(3);
    EXPECT_EQ(rig.Active(), "Done");
    // The parent was created without children, so a count of 0 shows that no clone was put under
    // it.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(stored.value.Get(), parent);
}

}  // namespace
