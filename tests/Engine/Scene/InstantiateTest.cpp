/*
 * Checks that cloning an object copies its whole tree with component fields, points references to
 * the copied parts and wakes the copy only when it is complete. The fixture builds a small
 * original, R with child C, plus a separate object that the original refers to. The tests then
 * compare the clone with the original and read the order of wake calls from a list shared by all
 * Holder components.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene/Instantiate.h"

using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Carries a plain value along with references into its own tree, out of it, and a list mixing
// both, so one clone exercises each way a reference can be treated. The name and value written by
// Awake show whether fields were already copied at that moment.
class Holder : public Engine::Behaviour {
    ENGINE_TYPE(Holder, "Tests.Holder", Engine::Behaviour)
public:
    int value = 0;
    Ref<SceneObject> child;
    Ref<Engine::Component> outside;
    std::vector<Ref<Engine::Transform>> path;

    /// "<object>:<value>" for each Awake; "<object>+" for each OnEnable.
    static inline std::vector<std::string> wakes;

    static void Reflect(Engine::Reflector<Holder>& r) {
        r.Field("value", &Holder::value).Field("child", &Holder::child).Field("outside", &Holder::outside).Field("path", &Holder::path);
    }

private:
    void Awake() override { wakes.push_back(name() + ":" + std::to_string(value)); }
    void OnEnable() override { wakes.push_back(name() + "+"); }
};

class Instantiate : public EngineTest {
protected:
    void SetUp() override {
        // Registered before the first Holder is added, so the type is known by the time a clone
        // needs it.
        Engine::TypeRegistry::Register<Holder>();
        root = SceneObject::Create("R");
        root->tag = "Board";
        root->layer = 5;
        root->transform()->SetLocalPosition({1, 2, 3});
        child = SceneObject::Create("C");
        child->transform()->SetParent(root->transform(), false);
        other = SceneObject::Create("Other");
        holder = root->AddComponent<Holder>();
        holder->value = 7;
        holder->child = child;
        holder->outside = other->transform();
        // Two entries lie inside the tree and one outside, so a clone must decide element by
        // element and keep the order.
        holder->path = {root->transform(), child->transform(), other->transform()};
        childHolder = child->AddComponent<Holder>();
        childHolder->value = 3;
        childHolder->SetEnabled(false);
        // Drops whatever the fixture's own components recorded. The lists compared in the tests
        // then hold only the wakes of clones.
        Holder::wakes.clear();
    }

    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SceneObject* other = nullptr;
    Holder* holder = nullptr;
    Holder* childHolder = nullptr;
};

}  // namespace

TEST_F(Instantiate, CloneRemapsReferencesInsideTheTreeAndKeepsOthers) {
    SceneObject* clone = Engine::Instantiate(*root);

    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "R(Clone)");
    EXPECT_EQ(clone->tag, "Board");
    EXPECT_EQ(clone->layer, 5);
    EXPECT_EQ(clone->transform()->parent(), nullptr);
    EXPECT_TRUE(clone->transform()->localPosition() == Vector3(1, 2, 3));
    ASSERT_EQ(clone->transform()->childCount(), 1);
    SceneObject* cloneChild = clone->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(cloneChild->name, "C");

    auto* copy = clone->GetComponent<Holder>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 7);
    // The reference must lead to the clone's own child; still pointing to the original child would
    // tie the two trees together.
    EXPECT_EQ(copy->child.Get(), cloneChild);
    EXPECT_EQ(copy->outside.Get(), other->transform());
    ASSERT_EQ(copy->path.size(), 3u);
    EXPECT_EQ(copy->path[0].Get(), clone->transform());
    EXPECT_EQ(copy->path[1].Get(), cloneChild->transform());
    EXPECT_EQ(copy->path[2].Get(), other->transform());
    // The disabled state is copied as well. The copy of C therefore gets Awake but no OnEnable,
    // and the list below has "C:3" without "C+".
    EXPECT_FALSE(cloneChild->GetComponent<Holder>()->enabled());

    // Woken once the whole tree and its fields exist, so Awake sees the copied values.
    EXPECT_EQ(Holder::wakes, (std::vector<std::string>{"R(Clone):7", "R(Clone)+", "C:3"}));
}

TEST_F(Instantiate, CloneOfInactiveOriginalStaysInactiveAndAsleep) {
    root->SetActive(false);
    // The child gets its own inactive flag, so activating the clone's root later wakes R alone and
    // no "C:3" shows up.
    child->SetActive(false);
    SceneObject* clone = Engine::Instantiate(*root);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_FALSE(clone->transform()->GetChild(0)->sceneObject()->activeSelf());
    EXPECT_TRUE(Holder::wakes.empty());
    clone->SetActive(true);
    EXPECT_EQ(Holder::wakes, (std::vector<std::string>{"R(Clone):7", "R(Clone)+"}));
}

TEST_F(Instantiate, PlacementAndComponentCounterpart) {
    Engine::Transform* parent = other->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    struct Case {
        const char* name;
        // The lambdas below capture nothing and so convert to this plain function pointer. One
        // signature serves all four overloads, and a case without a parent ignores the argument.
        Holder* (*make)(Holder&, Engine::Transform*);
        Engine::Transform* expectedParent;
        Vector3 position;
    };
    // The original sits at (1, 2, 3) with no parent. Kept as local values under a parent at (10,
    // 0, 0) with scale 2, that gives 10 + 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6. Kept as world
    // values it stays (1, 2, 3), and an explicit pose is in world space with or without a parent.
    const Case cases[] = {
        {"LocalValuesUnderParent", [](Holder& h, Engine::Transform* p) { return Engine::Instantiate(h, p); }, parent, {12, 4, 6}},
        {"WorldValuesUnderParent", [](Holder& h, Engine::Transform* p) { return Engine::Instantiate(h, p, true); }, parent, {1, 2, 3}},
        {"PoseAtRoot", [](Holder& h, Engine::Transform*) { return Engine::Instantiate(h, Vector3(5, 5, 5), Quaternion()); }, nullptr, {5, 5, 5}},
        {"PoseUnderParent", [](Holder& h, Engine::Transform* p) { return Engine::Instantiate(h, Vector3(5, 5, 5), Quaternion(), p); }, parent, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing a component clones its whole object and returns the matching component of the
        // copy, not the one passed in.
        Holder* copy = c.make(*holder, parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, holder);
        EXPECT_EQ(copy->sceneObject()->name, "R(Clone)");
        EXPECT_EQ(copy->transform()->parent(), c.expectedParent);
        const Vector3 p = copy->transform()->position();
        EXPECT_NEAR(p.x, c.position.x, 1e-4f);
        EXPECT_NEAR(p.y, c.position.y, 1e-4f);
        EXPECT_NEAR(p.z, c.position.z, 1e-4f);
    }
    // The counterpart of a child's component comes back too; its object is cloned as the root.
    Holder* childCopy = Engine::Instantiate(*childHolder);
    EXPECT_EQ(childCopy->sceneObject()->name, "C(Clone)");
    EXPECT_EQ(childCopy->value, 3);
}
