/*
 * Runs the transform helpers on small hierarchies that each test builds from scratch, mostly
 * through Child, and compares the results with values worked out by hand. The inputs are picked so
 * that a wrong source shows: ancestors carry a rotation, scale or layer that must either reach the
 * result or stay out of it. The helpers are also called with null, which must give a fixed result
 * instead of a failure.
 */
#include "QvTools/Tools/Extension/QvExtensionTransform.h"

#include <gtest/gtest.h>

#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionTransform : public QvToolsTest {
protected:
    // The parent must exist, because its transform is read here. The child is returned so that it
    // can be the parent in the next call, as in the chain A, B, C.
    static Engine::SceneObject* Child(const char* name, Engine::SceneObject* parent) {
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

TEST_F(QvExtensionTransform, PathAndHierarchyInfoNameTheAncestors) {
    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    Engine::SceneObject* b = Child("B", a);
    Engine::SceneObject* c = Child("C", b);

    EXPECT_EQ(QvExtension::GetPath(b->transform()), "/A/B");
    EXPECT_EQ(QvExtension::GetPath(a->transform()), "/A");
    EXPECT_EQ(QvExtension::GetPath(nullptr), "");
    // A path runs from the root down, this text from the object up to the root: the same B gives
    // "/A/B" above and "B -> A" here.
    EXPECT_EQ(QvExtension::GetHierarchyInfo(b), "B -> A");
    EXPECT_EQ(QvExtension::GetHierarchyInfo(c->transform()), "C -> B -> A");
    // The casts pick the overload, since a bare nullptr would fit both pointer types and not
    // compile.
    EXPECT_EQ(QvExtension::GetHierarchyInfo(static_cast<Engine::SceneObject*>(nullptr)), "Null SceneObject");
    EXPECT_EQ(QvExtension::GetHierarchyInfo(static_cast<Engine::Component*>(nullptr)), "Null SceneObject");
}

TEST_F(QvExtensionTransform, TransformPointIgnoresTheIntermediateAncestorsRotationAndScale) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    root->transform()->SetLocalPosition({10, 0, 0});
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    root->transform()->SetLocalScale({2, 2, 2});
    Engine::SceneObject* middle = Child("Middle", root);
    // Only this position may count on the way up: (1, 0, 0) plus the leaf's (0, 1, 0) is (1, 1,
    // 0). If the turn of 45 degrees and the scale of 3 were applied as well, the end result would
    // be about (5.76, -2.24, 0) instead of (8, 2, 0).
    middle->transform()->SetLocalPosition({1, 0, 0});
    middle->transform()->SetLocalEulerAngles({0, 0, 45});
    middle->transform()->SetLocalScale({3, 3, 3});
    Engine::SceneObject* leaf = Child("Leaf", middle);
    leaf->transform()->SetLocalPosition({0, 1, 0});
    Engine::SceneObject* outside = Engine::SceneObject::Create("Outside");
    outside->transform()->SetLocalPosition({4, 5, 6});

    // (1, 1, 0) in the root's space: scaled by 2, turned 90 degrees about z, moved by (10, 0, 0).
    EXPECT_EQ(QvExtension::TransformPoint(root->transform(), leaf->transform()), Engine::Vector3(8, 2, 0));
    // With no steps between the two, the root's own origin is converted, which lands on the root's
    // position.
    EXPECT_EQ(QvExtension::TransformPoint(root->transform(), root->transform()), Engine::Vector3(10, 0, 0));
    // An object that is not below the root gives its own position, untouched by the root's turn,
    // scale and offset.
    EXPECT_EQ(QvExtension::TransformPoint(root->transform(), outside->transform()), Engine::Vector3(4, 5, 6));
    EXPECT_EQ(QvExtension::TransformPoint(root->transform(), nullptr), Engine::Vector3::zero());
}

TEST_F(QvExtensionTransform, ResetLocalAndGetChildren) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* first = Child("First", parent);
    Engine::SceneObject* second = Child("Second", parent);
    first->transform()->SetLocalPosition({1, 2, 3});
    first->transform()->SetLocalEulerAngles({10, 20, 30});
    first->transform()->SetLocalScale({4, 4, 4});

    QvExtension::ResetLocal(first->transform());
    QvExtension::ResetLocal(nullptr);
    EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(first->transform()->localEulerAngles(), Engine::Vector3::zero());
    EXPECT_EQ(first->transform()->localScale(), Engine::Vector3::one());

    // Second was created last and now comes first, so the expected list proves that GetChildren
    // follows the sibling order and not the order of creation.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(QvExtension::GetChildren(parent->transform()),
              (std::vector<Engine::Transform*>{second->transform(), first->transform()}));
    EXPECT_TRUE(QvExtension::GetChildren(nullptr).empty());
}

TEST_F(QvExtensionTransform, CloneIsASiblingWithTheSameLocalPlace) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    // Makes local and world values differ: the item's local scale of 2 is 6 in the world, so a
    // clone that took over world values would fail below.
    parent->transform()->SetLocalScale({3, 3, 3});
    // Set on the parent alone. The item stays on layer 0, so a 5 found on the clone can only come
    // from the parent.
    parent->layer = 5;
    Engine::SceneObject* item = Child("Item", parent);
    item->transform()->SetLocalPosition({1, 2, 0});
    item->transform()->SetLocalEulerAngles({0, 0, 30});
    item->transform()->SetLocalScale({2, 2, 2});
    Child("Icon", item);

    // As pools make their items: kept size and the parent's layer on the whole clone.
    Engine::Transform* clone = QvExtension::Clone(item->transform(), true, true);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, item->transform());
    EXPECT_EQ(clone->parent(), parent->transform());
    EXPECT_EQ(clone->GetSiblingIndex(), 1);
    EXPECT_EQ(clone->localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(clone->localEulerAngles(), Engine::Vector3(0, 0, 30));
    EXPECT_EQ(clone->localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(clone->sceneObject()->layer, 5);
    EXPECT_EQ(clone->GetChild(0)->sceneObject()->layer, 5);

    // With both flags off the position is still taken over, but the scale falls back to one and
    // the layer stays the item's own 0.
    Engine::SceneObject* plain = QvExtension::Clone(item, false, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->parent(), parent->transform());
    EXPECT_EQ(plain->transform()->localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(plain->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(plain->layer, 0);

    EXPECT_EQ(QvExtension::Clone(static_cast<Engine::SceneObject*>(nullptr), true, true), nullptr);
    EXPECT_EQ(QvExtension::Clone(static_cast<Engine::Transform*>(nullptr), true, true), nullptr);
}
