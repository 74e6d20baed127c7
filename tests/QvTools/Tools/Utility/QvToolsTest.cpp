/*
 * Checks how QvTools creates and clones scene objects under a parent, and how it assigns layers
 * through a tree. A test starts from a shut-down engine, builds a parent and a template, makes the
 * clone, and compares its parent, pose, scale and layer with values chosen to tell the two sources
 * apart. The overloads differ in what they reset, so the same template is passed with different
 * flags. Plain and rectangular transforms are both covered, as are null parents and null
 * templates.
 */
#include "QvTools/Tools/Utility/QvTools.h"

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/UI/RectTransform.h"

namespace {

// The suite is named for the class, so it cannot have a fixture class of that name: each test
// holds one of these instead.
struct CleanEngine {
    // Shutting down on entry clears whatever earlier tests in the process left behind, and doing
    // so again on exit leaves nothing for later ones. Tests declare this object first, so it is
    // destroyed last, after the locals that point into the scene.
    CleanEngine() { Engine::Runtime::Shutdown(); }
    ~CleanEngine() { Engine::Runtime::Shutdown(); }
};

// Gives the typed cloning calls a component to find, so that a test can tell the clone's instance
// from the template's.
class Marker : public Engine::Behaviour {
    ENGINE_TYPE(Marker, "Tests.Marker", Engine::Behaviour)
};

// Passing false keeps the new object's local pose, so it sits at its parent's origin whatever the
// parent's world pose.
Engine::SceneObject* Child(const char* name, Engine::SceneObject* parent) {
    Engine::SceneObject* go = Engine::SceneObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

/// A parent with its own pose and layer, and a template with a child, its own pose, scale 2 and layer 1.
struct TemplateScene {
    // Both objects are created by these initialisers before the constructor body runs, which is
    // what lets the body pose them.
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* tmpl = Engine::SceneObject::Create("Template");

    TemplateScene() {
        // Position, rotation and scale all differ from the defaults, so a clone that kept its
        // world pose while being parented would show local values other than the expected ones.
        parent->transform()->SetLocalPosition({7, 0, 0});
        parent->transform()->SetLocalEulerAngles({0, 0, 90});
        parent->transform()->SetLocalScale({3, 3, 3});
        parent->layer = 5;
        tmpl->transform()->SetLocalPosition({1, 2, 3});
        tmpl->transform()->SetLocalEulerAngles({0, 40, 0});
        tmpl->transform()->SetLocalScale({2, 2, 2});
        tmpl->layer = 1;
        // The child has the template's layer as well, which lets a test see whether a layer change
        // goes below the clone itself.
        Child("Part", tmpl)->layer = 1;
    }
};

}  // namespace

TEST(QvTools, AddSceneObjPlacesTheCloneAtTheParentsOrigin) {
    // Each flag is switched on alone against the all-off row. The layer is the parent's 5 or the
    // template's 1, and the scale is one or the template's 2.
    const struct {
        bool changeLayer;
        bool keepLocalScale;
        Engine::Vector3 scale;
        int layer;
    } cases[] = {
        {false, false, Engine::Vector3::one(), 1},
        {true, false, Engine::Vector3::one(), 5},
        {false, true, Engine::Vector3(2, 2, 2), 1},
    };
    for (const auto& c : cases) {
        // Built inside the loop so that each case begins with an empty scene and an unused
        // template.
        CleanEngine engine;
        TemplateScene s;
        Engine::SceneObject* clone = QvTools::AddSceneObj(s.parent, s.tmpl, c.changeLayer, c.keepLocalScale);
        ASSERT_NE(clone, nullptr);
        Engine::Transform* t = clone->transform();
        EXPECT_EQ(t->parent(), s.parent->transform());
        EXPECT_EQ(t->localPosition(), Engine::Vector3::zero());
        EXPECT_EQ(t->localEulerAngles(), Engine::Vector3::zero());
        EXPECT_EQ(t->localScale(), c.scale) << "keepLocalScale " << c.keepLocalScale;
        EXPECT_EQ(clone->layer, c.layer) << "changeLayer " << c.changeLayer;
        // The clone's first child is the copy of Part, and it must follow the same layer rule as
        // the clone.
        EXPECT_EQ(t->GetChild(0)->sceneObject()->layer, c.layer) << "changeLayer " << c.changeLayer;
    }
}

TEST(QvTools, AddSceneObjWithoutParentGivesAnUnparentedCopy) {
    CleanEngine engine;
    TemplateScene s;
    Engine::SceneObject* clone = QvTools::AddSceneObj(nullptr, s.tmpl, true, false);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Template(Clone)");
    EXPECT_EQ(clone->transform()->parent(), nullptr);
    // With no parent there is no origin to reset to, so the template's pose and scale remain, even
    // though keepLocalScale is false. The layer stays 1 despite changeLayer, as there is no parent
    // to take one from.
    EXPECT_EQ(clone->transform()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(clone->transform()->localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(clone->layer, 1);
    EXPECT_EQ(QvTools::AddSceneObj(s.parent, nullptr, true, true), nullptr);
}

TEST(QvTools, AddSceneObjOfAParentMakesAnEmptyChild) {
    CleanEngine engine;
    TemplateScene s;
    Engine::SceneObject* child = QvTools::AddSceneObj(s.parent);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->name, "New Game Object");
    EXPECT_EQ(child->transform()->parent(), s.parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(child->transform()->localEulerAngles(), Engine::Vector3::zero());
    EXPECT_EQ(child->transform()->localScale(), Engine::Vector3::one());
    // This overload has no layer flag; the new child takes the parent's layer, 5.
    EXPECT_EQ(child->layer, 5);

    Engine::SceneObject* root = QvTools::AddSceneObj(nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST(QvTools, AddSceneObjOfARectTemplateKeepsItsMarginsInTheNewParent) {
    CleanEngine engine;
    Engine::SceneObject* parent = Engine::SceneObject::Create("Panel");
    auto* panel = parent->ReplaceTransform<Engine::RectTransform>();
    panel->SetSizeDelta({400, 300});
    Engine::SceneObject* tmpl = Engine::SceneObject::Create("Row");
    auto* row = tmpl->ReplaceTransform<Engine::RectTransform>();
    // Anchors at opposite corners make the row stretch with its parent, and the offsets then act
    // as margins: 10 on the left and right, 20 at the top and bottom.
    row->SetAnchorMin({0, 0});
    row->SetAnchorMax({1, 1});
    row->SetOffsetMin({10, 20});
    row->SetOffsetMax({-10, -20});

    Engine::SceneObject* clone = QvTools::AddSceneObj(parent, tmpl, false, false);
    ASSERT_NE(clone, nullptr);
    auto* rect = dynamic_cast<Engine::RectTransform*>(clone->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->parent(), panel);
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(-10, -20));
    // The panel's 400 x 300 less the margins on both sides gives 400 - 20 = 380 by 300 - 40 = 260.
    // The margins are symmetric, so the row is centred and a local position of zero agrees with
    // them.
    EXPECT_EQ(rect->rect().size(), Engine::Vector2(380, 260));
    EXPECT_EQ(rect->localPosition(), Engine::Vector3::zero());
}

TEST(QvTools, AddSceneObjOfARectParentMakesARectChild) {
    CleanEngine engine;
    Engine::SceneObject* parent = Engine::SceneObject::Create("Panel");
    parent->ReplaceTransform<Engine::RectTransform>();
    Engine::SceneObject* child = QvTools::AddSceneObj(parent);
    ASSERT_NE(child, nullptr);
    // The kind of transform follows the parent: a rectangular parent gives a rectangular child,
    // while the plain parent below gives a plain one.
    EXPECT_NE(dynamic_cast<Engine::RectTransform*>(child->transform()), nullptr);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3::zero());

    Engine::SceneObject* plain = QvTools::AddSceneObj(Engine::SceneObject::Create("World"));
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(plain->transform()), nullptr);
}

TEST(QvTools, AddChildReturnsTheClonesComponent) {
    CleanEngine engine;
    TemplateScene s;
    Marker* marker = s.tmpl->AddComponent<Marker>();

    // The optional last argument is left out, and the clone's position is reset to the parent's
    // origin. The scale of 2 survives because keepLocalScale is true.
    Marker* reset = QvTools::AddChild(s.parent->transform(), marker, false, true);
    ASSERT_NE(reset, nullptr);
    EXPECT_NE(reset, marker);
    EXPECT_EQ(reset->transform()->parent(), s.parent->transform());
    EXPECT_EQ(reset->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(reset->transform()->localScale(), Engine::Vector3(2, 2, 2));

    // The final false keeps the template's local position and rotation. Scale is governed
    // separately, so it still becomes one because keepLocalScale is false.
    Marker* kept = QvTools::AddChild(s.parent->transform(), marker, true, false, false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform()->localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(kept->transform()->localEulerAngles(), Engine::Vector3(0, 40, 0));
    EXPECT_EQ(kept->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(kept->sceneObject()->layer, 5);

    Marker* top = QvTools::AddChild<Marker>(nullptr, marker, true, false);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->transform()->parent(), nullptr);
    // A bare nullptr carries no component type to deduce, so the template argument has to be
    // written out.
    EXPECT_EQ(QvTools::AddChild<Marker>(s.parent->transform(), nullptr, true, true), nullptr);
}

TEST(QvTools, AddChildByCloneKeepsTheTemplatesLocalPlaceAndScale) {
    CleanEngine engine;
    TemplateScene s;
    // AddChildByClone takes no parent argument and uses the template's own, so the template is
    // parented first. Passing false keeps (1, 2, 3) as its local position under the scaled and
    // rotated parent.
    s.tmpl->transform()->SetParent(s.parent->transform(), false);
    Marker* marker = s.tmpl->AddComponent<Marker>();

    // A pool's item: a template of scale 2 under a parent of scale 3 gives clones of local scale 2.
    Marker* clone = QvTools::AddChildByClone(marker, true, true);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform()->parent(), s.parent->transform());
    EXPECT_EQ(clone->transform()->localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(clone->transform()->localEulerAngles(), Engine::Vector3(0, 40, 0));
    EXPECT_EQ(clone->transform()->localScale(), Engine::Vector3(2, 2, 2));
    // The template keeps layer 1 when it is parented, so 5 shows that the clone took the layer
    // from the parent.
    EXPECT_EQ(clone->sceneObject()->layer, 5);
    EXPECT_EQ(QvTools::AddChildByClone<Marker>(nullptr, true, true), nullptr);
}

TEST(QvTools, SetLayerReachesTheWholeTree) {
    CleanEngine engine;
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* leaf = Child("Leaf", Child("Branch", root));
    Engine::SceneObject* other = Child("Other", root);
    // An inactive branch is included because the layer has to reach it too, and a walk over active
    // objects alone would miss it.
    other->SetActive(false);

    QvTools::SetLayer(root, 8);
    // The null call comes before the checks, so they also show that it disturbs no layer already
    // set.
    QvTools::SetLayer(nullptr, 8);
    EXPECT_EQ(root->layer, 8);
    EXPECT_EQ(leaf->layer, 8);
    EXPECT_EQ(other->layer, 8);
}
