/*
 * Checks that 2D colliders seen by a camera can be hit by the pointer and receive its events.
 * SetUp puts a Physics2DRaycaster next to the camera and switches the screen-rect raycaster off,
 * so only colliders give hits. Box makes the objects, and HitsAt turns a screen point into the
 * ordered names of what lies there.
 */
#include <gtest/gtest.h>

#include "Engine/Events/EventsTestFixture.h"
#include "Engine/Events/Physics2DRaycaster.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;
using Calls = std::vector<std::string>;

namespace {

/// An orthographic camera at (0, 0, -10) showing 10 world units of height on the 1280x720 screen:
/// 72 pixels per unit, the world origin at the screen centre.
class Physics2DRaycasterTest : public EventsTestFixture {
protected:
    void SetUp() override {
        EventsTestFixture::SetUp();
        Screen::Reset();
        MakeEventSystem();
        raycaster->SetEnabled(false);
        SceneObject* object = SceneObject::Create("Camera");
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        object->AddComponent<Physics2DRaycaster>();
    }
    void TearDown() override {
        EventsTestFixture::TearDown();
        Screen::Reset();
    }
    static SceneObject* Box(const std::string& name, Vector3 position, int sortingOrder = 0, bool renderer = true) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        // Two units a side, which is 144 pixels on screen, centred on the object.
        object->AddComponent<BoxCollider2D>()->size = {2, 2};
        // The sorting order lives on the renderer, so the argument has no effect when renderer is
        // false.
        if (renderer) object->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
        object->AddComponent<EventRecorder>();
        return object;
    }
    Calls HitsAt(Vector2 point) {
        PointerEventData data(system);
        data.position = point;
        std::vector<RaycastResult> results;
        system->RaycastAll(data, results);
        Calls names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name);
        return names;
    }

    Camera* camera = nullptr;
};

TEST_F(Physics2DRaycasterTest, SortingOrderFirstThenNearer) {
    Box("Near", {0, 0, 1});
    Box("Far", {0.5f, 0, 5});
    // The farthest of the three at z = 9, yet expected first because sorting order 3 outranks
    // distance. Near and Far share order 0, so there the smaller distance decides.
    Box("OnTop", {-0.5f, 0, 9}, 3);
    EXPECT_EQ(HitsAt({640, 360}), (Calls{"OnTop", "Near", "Far"}));
    // 1.25 units right of the centre. Near ends at x = 1 and OnTop at 0.5, while Far reaches 1.5,
    // so only Far is left.
    EXPECT_EQ(HitsAt({640 + 72 * 1.25f, 360}), (Calls{"Far"}));
    EXPECT_TRUE(HitsAt({10, 10}).empty());
}

TEST_F(Physics2DRaycasterTest, LayersOutsideTheMasksAreNotHit) {
    SceneObject* hidden = Box("Hidden", {0, 0, 0}, 0, false);
    hidden->layer = 3;
    Box("Shown", {0, 0, 2}, 0, false);
    // Clears bit 3 and leaves the other layers visible. Hidden is nearer than Shown, so only the
    // mask can keep it out.
    camera->cullingMask = ~(1 << 3);
    EXPECT_EQ(HitsAt({640, 360}), (Calls{"Shown"}));
    // All bits set, so the camera no longer filters and the raycaster's own mask below decides
    // alone.
    camera->cullingMask = -1;
    camera->GetComponent<Physics2DRaycaster>()->eventMask = 1 << 3;
    EXPECT_EQ(HitsAt({640, 360}), (Calls{"Hidden"}));
}

TEST_F(Physics2DRaycasterTest, ClickOnASprite) {
    Box("Piece", {0, 0, 0});
    MoveTo(640, 360);
    Press();
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"Piece.Enter", "Piece.Down", "Piece.InitDrag", "Piece.Up", "Piece.Click"}));
}

}  // namespace
