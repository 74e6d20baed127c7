/*
 * Checks the transform hierarchy: conversion between local and world values, child order, the
 * rules of SetParent, and replacement of an object's transform by a derived type. Tests build
 * small trees with Make, whose short names let a helper turn an order of children into a string
 * that can be compared. World values are derived by scaling, rotating and then translating through
 * the parent, and the expected numbers follow from that order. Comparisons of vectors allow a
 * small tolerance, because rotations leave rounding errors.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene/SceneManager.h"

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class Transform : public EngineTest {
protected:
    static Engine::Transform* Make(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::Transform* t = SceneObject::Create(name)->transform();
        // Passes false so that the new child keeps its local values as created, wherever the
        // parent stands.
        if (parent) t->SetParent(parent, false);
        return t;
    }
    static std::string Names(const std::vector<Engine::Transform*>& list) {
        std::string names;
        for (const Engine::Transform* t : list) names += t->name();
        return names;
    }
    static std::string ChildNames(const Engine::Transform* t) {
        std::vector<Engine::Transform*> children;
        for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
        return Names(children);
    }
};

// Derives from Transform, so adding it as a component replaces the object's transform instead of
// joining it.
class Rectangle : public Engine::Transform {
    ENGINE_TYPE(Rectangle, "Tests.Rectangle", Engine::Transform)
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(Transform, SetParentKeepsWorldOrLocalValuesUnderRotatedScaledParent) {
    struct Case {
        bool worldPositionStays;
        Vector3 localPosition, position, localScale;
        Quaternion localRotation;
    };
    // The child stands at (1, 2, 3). Kept in the world: minus the parent's (10, 0, 0) gives (-9,
    // 2, 3), turned back (-3, 2, -9), halved (-1.5, 1, -4.5). Kept locally: doubled (2, 4, 6),
    // turned (6, 4, -2), plus the parent's position (16, 4, -2).
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    const Case cases[] = {
        {true, {-1.5f, 1, -4.5f}, {1, 2, 3}, {0.5f, 0.5f, 0.5f}, Quaternion::Inverse(turn)},
        {false, {1, 2, 3}, {16, 4, -2}, {1, 1, 1}, Quaternion()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldPositionStays);
        Engine::Transform* parent = Make("Parent");
        parent->SetPosition({10, 0, 0});
        parent->SetRotation(turn);
        parent->SetLocalScale({2, 2, 2});
        Engine::Transform* child = Make("Child");
        child->SetPosition({1, 2, 3});

        child->SetParent(parent, c.worldPositionStays);

        EXPECT_EQ(child->parent(), parent);
        ExpectNear(child->localPosition(), c.localPosition);
        ExpectNear(child->position(), c.position);
        ExpectNear(child->localScale(), c.localScale);
        EXPECT_TRUE(child->localRotation() == c.localRotation);
        ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});
    }
}

TEST_F(Transform, PointsDirectionsAndVectorsFollowTheirRules) {
    Engine::Transform* t = Make("T");
    t->SetPosition({1, 0, 0});
    t->SetRotation(Quaternion::Euler(0, 0, 90));
    t->SetLocalScale({2, 2, 2});
    // The point is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (1, 2, 0). A direction is
    // turned alone, and a vector is turned and scaled but not moved.
    ExpectNear(t->TransformPoint({1, 0, 0}), {1, 2, 0});
    ExpectNear(t->TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(t->TransformVector({1, 0, 0}), {0, 2, 0});
    ExpectNear(t->InverseTransformPoint({1, 2, 0}), {1, 0, 0});
    ExpectNear(t->right(), {0, 1, 0});
    ExpectNear(t->up(), {-1, 0, 0});
    ExpectNear(t->lossyScale(), {2, 2, 2});
}

TEST_F(Transform, EulerAnglesRoundTripInDegrees) {
    // Angles are expected back in the same form: 350 must not return as -10.
    const Vector3 angles[] = {{0, 0, 0}, {10, 20, 30}, {80, 300, 45}, {350, 179, 1}, {275, 90, 180}};
    for (const Vector3& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
        Engine::Transform* t = Make("T");
        t->SetLocalEulerAngles(a);
        EXPECT_TRUE(Quaternion::Euler(t->localEulerAngles()) == t->localRotation());
        ExpectNear(t->localEulerAngles(), a);
        Engine::DestroyImmediate(t->sceneObject());
    }
    // World angles compose the parent's: turns about Y add up.
    Engine::Transform* parent = Make("P");
    parent->SetLocalEulerAngles({0, 30, 0});
    Engine::Transform* child = Make("C", parent);
    child->SetLocalEulerAngles({0, 40, 0});
    ExpectNear(child->eulerAngles(), {0, 70, 0});
}

TEST_F(Transform, SiblingIndexMovesAmongChildrenAndRoots) {
    Engine::Transform* p = Make("P");
    for (const char* name : {"A", "B", "C", "D"}) Make(name, p);
    // From ABCD, C goes to the front: CABD. Then A goes last: CBDA. Index 99 is limited to the
    // last place, so C ends up there: BDAC.
    p->GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(p), "CABD");
    p->GetChild(1)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), "CBDA");
    p->GetChild(0)->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(p), "BDAC");
    EXPECT_EQ(p->Find("A")->GetSiblingIndex(), 2);
    EXPECT_THROW(p->GetChild(4), std::out_of_range);

    Make("Q")->SetAsFirstSibling();
    std::vector<Engine::Transform*> roots;
    for (SceneObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) roots.push_back(root->transform());
    EXPECT_EQ(Names(roots), "QP");
}

TEST_F(Transform, SetParentRefusesCyclesAndFindsPaths) {
    Engine::Debug::ScopedCapture log;
    Engine::Transform* a = Make("A");
    Engine::Transform* b = Make("B", a);
    Engine::Transform* c = Make("C", b);
    // C is a grandchild of A, so this would close a loop; A stays a root and an error is logged.
    a->SetParent(c);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'A' cannot become a child"));

    EXPECT_EQ(a->Find("B/C"), c);
    // Each part of a path names a direct child, so C is not found from A without B.
    EXPECT_EQ(a->Find("C"), nullptr);
    EXPECT_EQ(c->root(), a);
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));

    b->SetParent(nullptr);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1) << "a new root goes last among its scene's roots";
}

TEST_F(Transform, ParentInAnotherSceneCarriesTheChildThere) {
    Engine::Transform* child = Make("Child");
    Make("Grandchild", child);
    Engine::Scene other = Engine::SceneManager::CreateScene("Other");
    Engine::Transform* parent = SceneObject::Create("Parent", other)->transform();
    child->SetParent(parent);
    EXPECT_TRUE(child->sceneObject()->scene() == other);
    EXPECT_TRUE(child->GetChild(0)->sceneObject()->scene() == other);
    // Child was the only root there and Grandchild sat below it, so the count drops to 0.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Untitled").rootCount(), 0);
}

TEST_F(Transform, ReplacementKeepsPlaceChildrenAndLocalValues) {
    Engine::Transform* p = Make("P");
    Engine::Transform* before = Make("A", p);
    Make("B", p);
    Make("Child", before);
    before->SetLocalPosition({1, 2, 3});
    before->SetLocalScale({4, 5, 6});
    // Makes the order B, A, so the replacement has to land at index 1 and not just at the front.
    before->SetAsLastSibling();
    Engine::Ref<Engine::Transform> old = before;

    Rectangle* rect = before->sceneObject()->AddComponent<Rectangle>();

    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(old);
    EXPECT_EQ(rect->sceneObject()->transform(), rect);
    EXPECT_EQ(rect->parent(), p);
    EXPECT_EQ(rect->GetSiblingIndex(), 1);
    EXPECT_EQ(rect->childCount(), 1);
    // The child must point to the new transform as well, not to the one just destroyed.
    EXPECT_EQ(rect->GetChild(0)->parent(), rect);
    ExpectNear(rect->localPosition(), {1, 2, 3});
    ExpectNear(rect->localScale(), {4, 5, 6});

    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(rect->sceneObject()->AddComponent<Rectangle>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "already has a Rectangle"));
}
