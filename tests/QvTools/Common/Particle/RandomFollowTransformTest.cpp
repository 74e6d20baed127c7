/*
 * Checks a component that places its object on one of a list of marker transforms. Starting it
 * picks a marker at random, while SetTo takes an index and copies position and rotation, and the
 * scale only if asked. AddToArray works the other way round and records the follower's present
 * place as a new marker. The fixture leaves the object inactive, so no random placement happens
 * unless a test wants it.
 */
#include "QvTools/Common/Particle/RandomFollowTransform.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Particle/ParticleTest.h"

using Engine::Vector3;

namespace {

class RandomFollowTransform : public ParticleTest {
protected:
    /// A follower with two markers at (1, 0, 0) and (2, 0, 0), the second scaled by 3.
    QvTool::RandomFollowTransform* Make() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Rig");
        object->SetActive(false);
        auto* c = object->AddComponent<QvTool::RandomFollowTransform>();
        c->Reset();
        for (int i = 1; i <= 2; ++i) {
            Engine::Transform* marker = Engine::SceneObject::Create("M")->transform();
            marker->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            marker->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
            // Only the second marker is scaled, so a copied scale can be told from the follower's
            // own scale of one.
            if (i == 2) marker->SetLocalScale({3.0f, 3.0f, 3.0f});
            c->targets.emplace_back(marker);
        }
        return c;
    }
};

}  // namespace

TEST_F(RandomFollowTransform, StartPlacesTheFollowerOnOneOfTheTargets) {
    QvTool::RandomFollowTransform* rig = Make();
    rig->sceneObject()->SetActive(true);
    Frames(1);
    const Vector3 p = rig->transform()->position();
    // The pick is random, so either marker is accepted.
    EXPECT_TRUE(p == Vector3(1.0f, 0.0f, 0.0f) || p == Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(rig->transform()->localScale(), Vector3::one()) << "setLocalScale is off by default";
}

TEST_F(RandomFollowTransform, SetToCopiesTheChosenPlacement) {
    QvTool::RandomFollowTransform* rig = Make();
    rig->setLocalScale = true;
    rig->SetTo(1);
    EXPECT_EQ(rig->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(rig->transform()->localScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_NEAR(rig->transform()->rotation().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(RandomFollowTransform, BadIndexWarnsAndEmptyTargetsDoNothing) {
    QvTool::RandomFollowTransform* rig = Make();
    // Two targets make 0 and 1 the valid indices; 2 and -1 lie just outside on either side and
    // each logs a warning without moving the follower.
    rig->SetTo(2);
    rig->SetTo(-1);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("index 2"), std::string::npos) << warnings[0];
    rig->targets.clear();
    // An empty list is no error for Begin, which stays silent, but SetTo(0) is then out of range
    // and brings the third warning.
    rig->Begin();
    rig->SetTo(0);
    EXPECT_EQ(rig->transform()->position(), Vector3::zero());
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(RandomFollowTransform, AddToArrayMakesANamedMarkerAtTheFollower) {
    QvTool::RandomFollowTransform* rig = Make();
    rig->transform()->SetPosition({4.0f, 5.0f, 0.0f});
    rig->AddToArray();
    ASSERT_EQ(rig->targets.size(), 3u);
    Engine::Transform* marker = rig->targets[2].Get();
    // The number is the marker's own index in the list: two targets were there before, so the new
    // one is target_2.
    EXPECT_EQ(marker->sceneObject()->name, "target_2");
    EXPECT_EQ(marker->parent(), rig->transform());
    EXPECT_EQ(marker->position(), Vector3(4.0f, 5.0f, 0.0f));
}
