/*
 * Covers the life of a scene object: creation, activation, component searches, lookup by name and
 * removal of components. Tests build small hierarchies with Make and compare either returned
 * pointers or the hook calls that HookRecorder logs. That log is static and compared as a whole,
 * so hook order matters and it must be empty when a test starts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/HookRecorder.h"

namespace {

// Shares its name with the engine class, which is therefore written with Engine:: throughout.
class SceneObject : public RecorderTest {
protected:
    static Engine::SceneObject* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The object starts as a root and is moved under its parent afterwards.
        if (parent) object->transform()->SetParent(parent->transform());
        return object;
    }
};

/// An interface, not a registered type: the template searches must still find it.
struct Clickable {
    virtual ~Clickable() = default;
};

// Clickable is the second base, so a Clickable pointer to a Button generally differs in address
// from the Button pointer and needs a real conversion.
class Button : public Engine::Behaviour, public Clickable {
    ENGINE_TYPE(Button, "Tests.Button", Engine::Behaviour)
};

}  // namespace

TEST_F(SceneObject, NewObjectsAreActiveRootsWithATransform) {
    Engine::SceneObject* a = Engine::SceneObject::Create();
    EXPECT_EQ(a->name, "New Game Object");
    EXPECT_EQ(a->tag, "Untagged");
    EXPECT_EQ(a->layer, 0);
    EXPECT_TRUE(a->activeSelf() && a->activeInHierarchy());
    // The one component is the transform, which sits at index 0.
    EXPECT_EQ(a->componentCount(), 1);
    EXPECT_EQ(a->GetComponentAtIndex(0), a->transform());
    EXPECT_EQ(a->transform()->sceneObject(), a);
    EXPECT_EQ(a->scene().name(), "Untitled");
}

TEST_F(SceneObject, ActivationFollowsTheParentAndSkipsRedundantChanges) {
    Engine::SceneObject* p = Make("P");
    Engine::SceneObject* c = Make("C", p);
    // Awake and OnEnable run here, as C is active. Disabling C gives OnDisable; disabling P then
    // changes nothing for C. Re-enabling C under the inactive P sets only its own flag, and
    // repeating that is a no-op. Enabling P finally gives the second OnEnable, without another
    // Awake.
    c->AddComponent<HookRecorder>();
    c->SetActive(false);
    p->SetActive(false);
    c->SetActive(true);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    c->SetActive(true);
    p->SetActive(true);
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));

    // Reparenting under an inactive object deactivates too.
    Engine::SceneObject* off = Make("Off");
    off->SetActive(false);
    c->transform()->SetParent(off->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(HookRecorder::calls.back(), "C.OnDisable");
}

TEST_F(SceneObject, ComponentSearchesWalkChildrenAndParents) {
    Engine::SceneObject* root = Make("Root");
    Engine::SceneObject* mid = Make("Mid", root);
    Engine::SceneObject* leaf = Make("Leaf", mid);
    auto* rootButton = root->AddComponent<Button>();
    auto* leafButton = leaf->AddComponent<Button>();
    auto* second = leaf->AddComponent<Button>();
    // Cuts off the leaf as well: its own flag stays true, but it is no longer active in the
    // hierarchy.
    mid->SetActive(false);

    EXPECT_EQ(leaf->GetComponent<Button>(), leafButton);
    EXPECT_EQ(leaf->GetComponents<Button>(), (std::vector<Button*>{leafButton, second}));
    EXPECT_EQ(leaf->GetComponent<Clickable>(), static_cast<Clickable*>(leafButton));
    // Searching by a base type finds derived components, and the first one added wins.
    EXPECT_EQ(leaf->GetComponent(Engine::Behaviour::StaticType()), leafButton);

    // Only the root's own button counts, because the search leaves out inactive objects by
    // default.
    EXPECT_EQ(root->GetComponentsInChildren<Button>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Button>(true), (std::vector<Button*>{rootButton, leafButton, second}));
    EXPECT_EQ(root->GetComponentsInChildren<Clickable>(true).size(), 3u);

    EXPECT_EQ(leaf->GetComponentInParent<Button>(), rootButton) << "the inactive leaf and parent are passed over";
    EXPECT_EQ(leaf->GetComponentInParent<Button>(true), leafButton);
    // Starts on the component's own object and goes upwards, so the leaf's two buttons precede the
    // root's.
    EXPECT_EQ(leafButton->GetComponentsInParent<Button>(true), (std::vector<Button*>{leafButton, second, rootButton}));
    mid->SetActive(true);
    // Mid has no button of its own, so the search upwards ends at the root and the one below ends
    // at the leaf.
    EXPECT_EQ(mid->GetComponentInParent<Button>(), rootButton);
    EXPECT_EQ(mid->GetComponentInChildren(Button::StaticType()), leafButton);
}

TEST_F(SceneObject, FindReturnsActiveObjectsByNameOrPath) {
    Engine::SceneObject* board = Make("Board");
    Engine::SceneObject* cell = Make("Cell", board);
    Engine::SceneObject* hidden = Make("Hidden", board);
    hidden->SetActive(false);
    EXPECT_EQ(Engine::SceneObject::Find("Cell"), cell);
    EXPECT_EQ(Engine::SceneObject::Find("Board/Cell"), cell);
    EXPECT_EQ(Engine::SceneObject::Find("/Board/Cell"), cell);
    EXPECT_EQ(Engine::SceneObject::Find("/Cell"), nullptr) << "a leading slash starts at a root";
    // An inactive object is found neither by its name nor by its path.
    EXPECT_EQ(Engine::SceneObject::Find("Hidden"), nullptr);
    EXPECT_EQ(Engine::SceneObject::Find("Board/Hidden"), nullptr);
}

TEST_F(SceneObject, DestroyedComponentLeavesItsObject) {
    Engine::SceneObject* a = Make("A");
    auto* recorder = a->AddComponent<HookRecorder>();
    auto* button = a->AddComponent<Button>();
    // Only queues the removal, so transform, recorder and button still make three until the flush.
    Engine::Destroy(recorder);
    EXPECT_EQ(a->componentCount(), 3);
    Engine::Scheduler::FlushDestroys();
    EXPECT_EQ(a->componentCount(), 2);
    // Later components close the gap: the button moves from index 2 to 1.
    EXPECT_EQ(a->GetComponentAtIndex(1), button);
    EXPECT_EQ(HookRecorder::calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));

    Engine::Debug::ScopedCapture log;
    // A registered type that is not a component gives null and an error.
    EXPECT_EQ(a->AddComponent(Engine::SceneObject::StaticType()), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'Engine.SceneObject' is not a component"));
}
