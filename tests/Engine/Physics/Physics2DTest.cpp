/*
 * Checks the static point queries of Physics2D and the collider list they search. Enabling a
 * collider puts it in the list, and disabling or destroying it takes it out. A single query
 * returns the first hit in that order, and an optional bit mask narrows the search by layer.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"

using namespace Engine;

namespace {

class Physics2DTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Physics2D::Reset();
    }
};

TEST_F(Physics2DTest, OverlapPointFindsEnabledCollidersInEnableOrderAndByLayer) {
    SceneObject* a = SceneObject::Create("A");
    auto* box = a->AddComponent<BoxCollider2D>();
    box->size = {4, 4};
    SceneObject* b = SceneObject::Create("B");
    b->layer = 5;
    auto* circle = b->AddComponent<CircleCollider2D>();

    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{box, circle}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 5), circle);
    // The 4 by 4 box covers this point but is not on layer 5, and the circle on that layer does
    // not reach it.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}, 1 << 5), nullptr);

    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::allColliders(), (std::vector<Collider2D*>{circle}));
    DestroyImmediate(b);
    EXPECT_TRUE(Physics2D::allColliders().empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
