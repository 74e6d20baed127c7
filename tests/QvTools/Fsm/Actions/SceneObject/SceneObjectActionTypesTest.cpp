#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class SceneObjectActionTypes : public SceneObjectActionTest {};

// Spawn three clones in a grid around the host, hide the template, lift "Mover" to the height held
// in a variable, compare it, then destroy the clones through the list the spawner stored.
TEST_F(SceneObjectActionTypes, FamilyRunsFromAGraphFile) {
    SceneObject* tmpl = nullptr;
    SceneObject* mover = nullptr;
    QvTool::Fsm::QvFsm* host = LoadGraph("Fsm/SceneObject/Spawner", "Host", [&](SceneObject& object) {
        object.transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
        tmpl = AddChild(object, "Template");
        mover = AddChild(object, "Mover");
        mover->transform()->SetPosition(Vector3(1.0f, 0.0f, 2.0f));
    });
    auto* clones = host->GetVariable<std::vector<Ref<SceneObject>>>("clones");
    ASSERT_NE(clones, nullptr);
    std::vector<Vector3> placed;
    host->GetFsm().StateChanged.Add([&](QvTool::Fsm::FsmState& state) {
        if (state.name != "Place") return;
        for (const auto& clone : clones->value) placed.push_back(clone->transform()->position());
    });
    Frames(20);
    EXPECT_EQ(host->GetFsm().ActiveState()->name, "Done");
    EXPECT_EQ(placed, (std::vector<Vector3>{Vector3(5.0f, 0.0f, 0.0f), Vector3(6.0f, 0.0f, 0.0f), Vector3(5.0f, 1.0f, 0.0f)}));
    EXPECT_FALSE(tmpl->activeSelf());
    EXPECT_EQ(mover->transform()->position(), Vector3(1.0f, 3.0f, 2.0f));
    ASSERT_EQ(clones->value.size(), 3u);
    for (const auto& clone : clones->value) EXPECT_FALSE(clone);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
