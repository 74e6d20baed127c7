/*
 * Checks the scene-object helpers of QvTools on small hierarchies: ancestry, destruction,
 * activation, component lookup, names, rounding, centring, distance and audio settings. Child and
 * Tree build the hierarchy, a helper is called on it, and the transforms, flags or captured log
 * text are then compared with fixed values. Several tests call helpers one after another on the
 * same objects, so later expectations depend on the state the earlier calls left behind. Null
 * arguments are tried next to the normal cases.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "tests/QvTools/QvToolsTest.h"

namespace {

class ObjectsMarker : public Engine::Behaviour {
    ENGINE_TYPE(ObjectsMarker, "Tests.ObjectsMarker", Engine::Behaviour)
};

// Parenting with false leaves the local values alone instead of preserving the world pose. The
// position is set after that, so it is measured in the parent's space.
Engine::SceneObject* Child(const char* name, Engine::SceneObject* parent, Engine::Vector3 position = {}) {
    Engine::SceneObject* go = Engine::SceneObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(position);
    return go;
}

/// Root -> Middle -> Leaf, with a second child Side under Root.
struct Tree {
    // Members are initialised in declaration order, so a parent has to stay above the children
    // that are built from it.
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* middle = Child("Middle", root);
    Engine::SceneObject* leaf = Child("Leaf", middle);
    Engine::SceneObject* side = Child("Side", root);
};

}  // namespace

class QvToolsObjects : public QvToolsTest {};

TEST_F(QvToolsObjects, IsChildWalksUpFromTheChildItself) {
    Tree tree;
    EXPECT_TRUE(QvTools::IsChild(tree.root->transform(), tree.leaf->transform()));
    EXPECT_TRUE(QvTools::IsChild(tree.leaf->transform(), tree.leaf->transform()));
    EXPECT_FALSE(QvTools::IsChild(tree.leaf->transform(), tree.root->transform()));
    // Side and Leaf share the ancestor Root but lie on different branches, so walking up from Leaf
    // never meets Side.
    EXPECT_FALSE(QvTools::IsChild(tree.side->transform(), tree.leaf->transform()));
    EXPECT_FALSE(QvTools::IsChild(nullptr, tree.leaf->transform()));
    EXPECT_FALSE(QvTools::IsChild(tree.root->transform(), nullptr));
}

TEST_F(QvToolsObjects, DestroyChildrenDestroysEveryChildNow) {
    Tree tree;
    // The reference watches a grandchild, which shows that destruction reaches below the direct
    // children. It can be tested after the object is gone, whereas the raw pointer in the tree
    // could not be used.
    const Engine::Ref<Engine::SceneObject> leaf(tree.leaf);
    QvTools::DestroyChildren(tree.root->transform());
    EXPECT_EQ(tree.root->transform()->childCount(), 0);
    EXPECT_FALSE(leaf);

    Engine::Debug::ScopedCapture log;
    QvTools::DestroyChildren(nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "--------parent is null"));
}

TEST_F(QvToolsObjects, ActivateReachesEveryDescendantDeactivateOnlyTheObject) {
    Tree tree;
    // All objects but Middle are switched off by their own flag, so switching on Root alone would
    // leave Leaf and Side failing the loop below.
    tree.leaf->SetActive(false);
    tree.side->SetActive(false);
    tree.root->SetActive(false);

    QvTools::SetActive(tree.root, true);
    for (Engine::SceneObject* go : {tree.root, tree.middle, tree.leaf, tree.side}) EXPECT_TRUE(go->activeSelf()) << go->name;

    QvTools::SetActive(tree.root, false);
    EXPECT_FALSE(tree.root->activeSelf());
    // Deactivating touches only Root's own flag. Leaf keeps its flag set, yet GetActive reports
    // false for it because that also takes the ancestors into account.
    EXPECT_TRUE(tree.leaf->activeSelf());
    EXPECT_FALSE(QvTools::GetActive(tree.leaf)) << "its root is inactive";

    // Root comes back on its own before its children are switched off, so the last check can show
    // that SetActiveChildren leaves the parent active.
    QvTools::SetActiveSelf(tree.root, true);
    QvTools::SetActiveChildren(tree.root, false);
    EXPECT_FALSE(tree.middle->activeSelf());
    EXPECT_FALSE(tree.side->activeSelf());
    EXPECT_TRUE(tree.leaf->activeSelf()) << "only the direct children";
    EXPECT_TRUE(QvTools::GetActive(tree.root));
}

TEST_F(QvToolsObjects, GetActiveIsFalseForAMissingOrDeadObject) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Gone");
    const Engine::Ref<Engine::SceneObject> ref(go);
    EXPECT_TRUE(QvTools::GetActive(ref));
    // Destruction has to be immediate here, because the reference is read again on the next line
    // with no frame in between.
    Engine::DestroyImmediate(go);
    EXPECT_FALSE(QvTools::GetActive(ref));
    EXPECT_FALSE(QvTools::GetActive(nullptr));
}

TEST_F(QvToolsObjects, FindInParentsLooksUpThroughInactiveObjects) {
    Tree tree;
    ObjectsMarker* marker = tree.root->AddComponent<ObjectsMarker>();
    tree.root->SetActive(false);
    // The search from Leaf climbs two levels to Root, and the search from Root finds the marker on
    // the starting object itself. Root is inactive for both, which does not stop this lookup but
    // does hide the marker from FindActive.
    EXPECT_EQ(QvTools::FindInParents<ObjectsMarker>(tree.leaf), marker);
    EXPECT_EQ(QvTools::FindInParents<ObjectsMarker>(tree.root), marker);
    EXPECT_EQ(QvTools::FindInParents<ObjectsMarker>(nullptr), nullptr);
    EXPECT_TRUE(QvTools::FindActive<ObjectsMarker>().empty()) << "its object is inactive";
    tree.root->SetActive(true);
    EXPECT_EQ(QvTools::FindActive<ObjectsMarker>(), std::vector<ObjectsMarker*>{marker});
}

TEST_F(QvToolsObjects, GetFullNameListsTheAncestorsUpToTheRoot) {
    Tree tree;
    EXPECT_EQ(QvTools::GetFullName(tree.leaf->transform()), "Leaf -> Middle -> Root");
    EXPECT_EQ(QvTools::GetFullName(tree.root->transform()), "Root");
    EXPECT_EQ(QvTools::GetFullName(nullptr), "");
}

TEST_F(QvToolsObjects, RoundingMakesLocalValuesWholeWithHalvesToEven) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Rounded");
    Engine::Transform* t = go->transform();
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2, where rounding halves up would
    // give 2 and 3. The -0.4 becomes a zero that compares equal to 0.
    t->SetLocalPosition({1.5f, 2.5f, -0.4f});
    t->SetLocalEulerAngles({0.0f, 30.4f, 0.0f});
    t->SetLocalScale({0.6f, 2.5f, 1.0f});
    QvTools::RoundToDecByObj(go);
    EXPECT_EQ(t->localPosition(), Engine::Vector3(2.0f, 2.0f, 0.0f));
    EXPECT_NEAR(t->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(t->localScale(), Engine::Vector3(1.0f, 2.0f, 1.0f));

    // Starts from the rounded position (2, 2, 0), so unchanged x and y show that only z was
    // replaced.
    QvTools::ChangeZOfLocalPosition(t, 7.0f);
    EXPECT_EQ(t->localPosition(), Engine::Vector3(2.0f, 2.0f, 7.0f));
    QvTools::RoundToDecByObj(nullptr);
}

TEST_F(QvToolsObjects, SetChildrenToCenterCentresTheChildrenItCounts) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Row");
    // The two active children average (3, 1, 0). Subtracting that moves A from (2, 0, 0) to (-1,
    // -1, 0) and B from (4, 2, 0) to (1, 1, 0).
    Engine::SceneObject* a = Child("A", parent, {2, 0, 0});
    Engine::SceneObject* b = Child("B", parent, {4, 2, 0});
    Engine::SceneObject* hidden = Child("Hidden", parent, {100, 0, 0});
    hidden->SetActive(false);

    QvTools::SetChildrenToCenter(parent->transform(), true);
    EXPECT_EQ(a->transform()->localPosition(), Engine::Vector3(-1, -1, 0));
    EXPECT_EQ(b->transform()->localPosition(), Engine::Vector3(1, 1, 0));
    EXPECT_EQ(hidden->transform()->localPosition(), Engine::Vector3(100, 0, 0)) << "not counted, not moved";

    QvTools::SetChildrenToCenter(parent->transform(), false);
    // Now the inactive child counts too, starting from the positions left above: the mean x is (-1
    // + 1 + 100) / 3 = 33.33, and 100 - 33.33 is 200 / 3.
    EXPECT_EQ(hidden->transform()->localPosition(), Engine::Vector3(200.0f / 3, 0, 0));

    Engine::SceneObject* lonely = Engine::SceneObject::Create("Lonely");
    Engine::SceneObject* off = Child("Off", lonely, {5, 0, 0});
    off->SetActive(false);
    QvTools::SetChildrenToCenter(lonely->transform(), true);
    EXPECT_EQ(off->transform()->localPosition(), Engine::Vector3(5, 0, 0)) << "nothing counted: nothing moves";
}

TEST_F(QvToolsObjects, GetDisForPointToTransMeasuresAlongTheForwardDirection) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Eye");
    go->transform()->SetPosition({0, 0, 1});
    go->transform()->SetEulerAngles({0, 90, 0});  // forward is +x
    // The offset from the eye is (3, 5, 0), and its part along +x is 3; the 5 sideways does not
    // count. The next point has offset (-2, 0, 8), which gives -2, so points behind the eye have a
    // negative distance.
    EXPECT_NEAR(QvTools::GetDisForPointToTrans({3, 5, 1}, go->transform()), 3.0f, 1e-5f);
    EXPECT_NEAR(QvTools::GetDisForPointToTrans({-2, 0, 9}, go->transform()), -2.0f, 1e-5f);
    EXPECT_EQ(QvTools::GetDisForPointToTrans({0, 0, 1}, go->transform()), 0.0f);
    EXPECT_EQ(QvTools::GetDisForPointToTrans({3, 0, 0}, nullptr), 0.0f);
}

TEST_F(QvToolsObjects, SetAudioTo3DReadiesASourceForPositionalSound) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Speaker");
    auto* audio = go->AddComponent<Engine::AudioSource>();
    // Set beforehand so that the later check can tell that the helper leaves the blend as the
    // caller had it.
    audio->spatialBlend = 0.25f;
    QvTools::SetAudioTo3D(audio);
    EXPECT_FALSE(audio->playOnAwake);
    EXPECT_FLOAT_EQ(audio->minDistance, 0.5f);
    EXPECT_FLOAT_EQ(audio->maxDistance, 10.0f);
    EXPECT_TRUE(audio->bypassEffects);
    EXPECT_EQ(audio->rolloffMode, Engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(audio->spatialBlend, 0.25f);
    QvTools::SetAudioTo3D(nullptr);
}
