/*
 * Tests how the event system becomes current, keeps a selection and orders raycast hits. Selection
 * changes are checked through the calls that recorders on the targets log, and TakeCalls reads
 * them back. Hit ordering uses raycasters that return prepared hits, so no camera or geometry is
 * involved. Most tests obtain their system from MakeEventSystem; those about start-up and the
 * current system build their own.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Core/Debug.h"
#include "Engine/Events/EventsTestFixture.h"

using namespace Engine;
using Calls = std::vector<std::string>;

namespace {

class EventSystemTest : public EventsTestFixture {};

/// Selects another object from inside its own select handler.
class Reselector : public Behaviour, public ISelectHandler {
    ENGINE_TYPE(Reselector, "Tests.Reselector", Behaviour)
public:
    Ref<SceneObject> other;
    // Runs while the outer selection is still in progress, so this nested call meets the guard
    // against selecting twice.
    void OnSelect(BaseEventData& e) override { e.eventSystem()->SetSelectedGameObject(other.Get()); }
};

/// A raycaster with fixed hits and a chosen priority.
class FixedRaycaster : public BaseRaycaster {
    ENGINE_TYPE(FixedRaycaster, "Tests.FixedRaycaster", BaseRaycaster)
public:
    std::vector<RaycastResult> hits;
    // The lowest possible value, so a raycaster given any higher priority sorts ahead.
    int priority = INT_MIN;
    Camera* eventCamera() const override { return nullptr; }
    int sortOrderPriority() const override { return priority; }
    void Raycast(const PointerEventData&, std::vector<RaycastResult>& results) override {
        // Copied on purpose: the module is filled in on the copy and the prepared hits stay as
        // they were.
        for (RaycastResult hit : hits) {
            hit.module = this;
            results.push_back(hit);
        }
    }
};

TEST_F(EventSystemTest, CurrentIsTheLastEnabled) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    auto* first = SceneObject::Create("First")->AddComponent<EventSystem>();
    auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second);
    // Disabling the current system falls back to the one enabled before it.
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), first);
    second->SetEnabled(true);
    // An explicit choice overrides enabling order, until destroying that system hands the role
    // back to second.
    EventSystem::SetCurrent(first);
    EXPECT_EQ(EventSystem::current(), first);
    DestroyImmediate(first->sceneObject());
    EXPECT_EQ(EventSystem::current(), second);
}

TEST_F(EventSystemTest, SelectionSendsDeselectThenSelect) {
    MakeEventSystem();
    SceneObject* a = Target("A", {});
    SceneObject* b = Target("B", {});
    system->SetSelectedGameObject(a);
    // Selecting the same object again sends nothing, hence the single A.Select below.
    system->SetSelectedGameObject(a);
    system->SetSelectedGameObject(b);
    system->SetSelectedGameObject(nullptr);
    EXPECT_EQ(TakeCalls(), (Calls{"A.Select", "A.Deselect", "B.Select", "B.Deselect"}));
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);

    system->SetSelectedGameObject(b);
    // No one clears the selection here; the getter must notice by itself that the object is gone.
    DestroyImmediate(b);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr) << "a destroyed selection reads as nothing";
}

TEST_F(EventSystemTest, SelectingFromASelectHandlerIsRefused) {
    MakeEventSystem();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = Target("B", {});
    a->AddComponent<Reselector>()->other = b;
    Debug::ScopedCapture log;
    system->SetSelectedGameObject(a);
    EXPECT_TRUE(log.Contains(LogType::Error, "Attempting to select B while already selecting an object."));
    // The outer selection still completes, and the in-progress flag is cleared afterwards, so
    // later selections are not blocked.
    EXPECT_EQ(system->currentSelectedGameObject(), a);
    EXPECT_FALSE(system->alreadySelecting());
}

TEST_F(EventSystemTest, ModuleStartsWithTheFirstSelectedObject) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<EventRecorder>();
    SceneObject* object = SceneObject::Create("EventSystem");
    // Kept inactive so that the first selection is set before the system and its module are
    // enabled.
    object->SetActive(false);
    auto* es = object->AddComponent<EventSystem>();
    object->AddComponent<StandaloneInputModule>();
    es->firstSelectedGameObject = a;
    object->SetActive(true);
    // The module takes over and makes the first selection during a frame, not on activation alone.
    Frames(1);
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    EXPECT_NE(es->currentInputModule(), nullptr);
    EXPECT_EQ(TakeCalls(), (Calls{"A.Select"}));
}

TEST_F(EventSystemTest, RaycastAllSortsOverlayPriorityThenLayerOrderDepthDistance) {
    MakeEventSystem();
    auto hit = [](const char* name, int layer, int order, int depth, float distance) {
        RaycastResult r;
        r.gameObject = SceneObject::Create(name);
        r.sortingLayer = layer;
        r.sortingOrder = order;
        r.depth = depth;
        r.distance = distance;
        return r;
    };
    auto* world = SceneObject::Create("World")->AddComponent<FixedRaycaster>();
    // Each hit wins on one key while being no better on the next: "layered" beats the higher order
    // of "ordered", which beats the depth 5 of "deep", which beats the shorter distance of "near".
    // They are listed in exactly the reverse of the expected order, so unsorted output cannot
    // pass.
    world->hits = {hit("far", 0, 0, 0, 9), hit("near", 0, 0, 0, 1), hit("deep", 0, 0, 5, 9), hit("ordered", 0, 2, 0, 9),
                   hit("layered", 1, 0, 0, 9)};
    auto* overlay = SceneObject::Create("Overlay")->AddComponent<FixedRaycaster>();
    // 0 is above the default INT_MIN, so this hit comes first despite its lower layer, order and
    // depth.
    overlay->priority = 0;
    overlay->hits = {hit("overlay", 0, 0, 0, 0)};

    std::vector<RaycastResult> results;
    system->RaycastAll(PointerEventData(system), results);
    Calls order;
    for (const RaycastResult& r : results) order.push_back(r.gameObject->name);
    EXPECT_EQ(order, (Calls{"overlay", "layered", "ordered", "deep", "near", "far"}));

    overlay->SetEnabled(false);
    // results still holds six hits, so a count of five shows that the list is cleared first and
    // the disabled raycaster is skipped.
    system->RaycastAll(PointerEventData(system), results);
    EXPECT_EQ(results.size(), 5u);
}

}  // namespace
