/*
 * Checks groups of components that share a groupName. A member joins its group when enabled and
 * leaves when disabled, and it stands for its target if it has one, otherwise for its own object.
 * That difference drives most of the tests: switching or destroying what a member stands for may
 * also take the member out of its group. The operations are static and find their members by group
 * name, and the log lines show which of them report an unknown name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/FindObj/QvGroup.h"
#include "QvTools/Tools/FindObj/QvGroup2.h"

using Engine::SceneObject;

namespace {

// Declared ahead because the alias names the class as a template argument before it is defined.
// The alias in turn keeps the comma between the two template arguments out of ENGINE_TYPE, where
// the preprocessor would read it as separating macro arguments.
class SpriteGroup;
using SpriteGroupBase = QvTool::QvGroup2<SpriteGroup, Engine::SpriteRenderer>;
class SpriteGroup : public SpriteGroupBase {
    ENGINE_TYPE(SpriteGroup, "Tests.SpriteGroup", SpriteGroupBase)
};

class QvGlobalGroup : public QvToolsLogTest {
protected:

    // A null target makes the member stand for its own object. Group and target are set while the
    // object is inactive, since activating it makes the member join.
    static QvTool::QvGroup* Member(const std::string& group, SceneObject* target = nullptr) {
        SceneObject* object = SceneObject::Create("Member");
        object->SetActive(false);
        auto* member = object->AddComponent<QvTool::QvGroup>();
        member->groupName = group;
        member->goTarget = target;
        object->SetActive(true);
        return member;
    }
    static std::size_t Size(const std::string& group) {
        // Find gives null for a group it does not know, which counts as empty here.
        const auto* members = QvTool::QvGroup::Find(group);
        return members ? members->size() : 0;
    }
};

TEST_F(QvGlobalGroup, MembersJoinInEnableOrderAndLeaveWhenDisabled) {
    QvTool::QvGroup* a = Member("Lights");
    QvTool::QvGroup* b = Member("Lights");
    EXPECT_EQ(QvTool::QvGroup::FindObjs("Lights"), (std::vector<SceneObject*>{a->sceneObject(), b->sceneObject()}));
    // Leaving and joining again puts a at the end, so the order turns from a, b into b, a.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(QvTool::QvGroup::GetArray("Lights"), (std::vector<SceneObject*>{b->sceneObject(), a->sceneObject()}));
    EXPECT_EQ(QvTool::QvGroup::Find(""), nullptr);
    EXPECT_TRUE(QvTool::QvGroup::FindObjs("Nobody").empty());
}

TEST_F(QvGlobalGroup, SwitchingSelfStandingMembersOffEmptiesTheGroupWhileTargetStandingOnesStay) {
    std::vector<QvTool::QvGroup*> own;
    // Each member switched off leaves the list while the group is being worked through. A plain
    // forward walk by index over the shrinking list would reach the first, third and fifth member
    // and leave two on, so five members show whether all are reached.
    for (int i = 0; i < 5; ++i) own.push_back(Member("Coins"));
    QvTool::QvGroup::SetActive("Coins", false);
    for (QvTool::QvGroup* member : own) EXPECT_FALSE(member->sceneObject()->activeSelf());
    EXPECT_EQ(Size("Coins"), 0u);
    QvTool::QvGroup::SetActive("Coins", true);
    EXPECT_FALSE(own[0]->sceneObject()->activeSelf()) << "members that left are out of reach";

    SceneObject* gem = SceneObject::Create("Gem");
    // Only the gem is switched, and the member's own object stays active. The member therefore
    // stays in the group and can switch the gem on again, unlike the coins.
    Member("Gems", gem);
    QvTool::QvGroup::SetActive("Gems", false);
    EXPECT_FALSE(gem->activeSelf());
    QvTool::QvGroup::SetActive("Gems", true);
    EXPECT_TRUE(gem->activeSelf());
    QvTool::QvGroup::SetActive("Nobody", true);
    EXPECT_TRUE(infos.empty()) << "the plain SetActive is silent for an unknown name";
}

TEST_F(QvGlobalGroup, ARandomSetActiveReachesBetweenMinAndMaxMinusOneMembers) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // A fixed seed makes each round repeatable, and twenty of them give both possible counts a
        // chance to appear.
        Engine::Random::InitState(seed);
        std::vector<SceneObject*> targets;
        // A group name of its own keeps the members of earlier rounds, which still exist, out of
        // this one.
        const std::string group = "Stars" + std::to_string(seed);
        for (int i = 0; i < 4; ++i) {
            targets.push_back(SceneObject::Create("Star"));
            targets.back()->SetActive(false);
            Member(group, targets.back());
        }
        // The upper bound is exclusive: 1 and 3 allow one or two of the four targets, all of which
        // start switched off.
        QvTool::QvGroup::SetActive(group, true, 1, 3);
        int on = 0;
        for (SceneObject* target : targets) on += target->activeSelf() ? 1 : 0;
        EXPECT_TRUE(on == 1 || on == 2) << "seed " << seed << ": " << on;
    }
}

TEST_F(QvGlobalGroup, UnknownNamesLogOneInfoLineForTheRandomAndDestroyingOperations) {
    QvTool::QvGroup::SetActive("Nobody", true, 1, 3);
    QvTool::QvGroup::DestroyObjs("Nobody");
    QvTool::QvGroup::DestroyTargetAndGroup("Nobody");
    // One line from each of the three calls, in contrast to the plain SetActive without a range.
    EXPECT_EQ(infos, std::vector<std::string>(3, "List is null with name : Nobody"));
}

TEST_F(QvGlobalGroup, DestroyingAGroupDestroysTheMembersOrTheirTargetsAtTheEndOfTheFrame) {
    SceneObject* target = SceneObject::Create("Target");
    QvTool::QvGroup* pointing = Member("Doomed", target);
    QvTool::QvGroup* own = Member("Doomed");
    // Taken before the destruction, so that afterwards each part can be checked by itself: the
    // target, the pointing member and the two objects that carry members.
    Engine::Ref<SceneObject> targetRef(target), pointingObject(pointing->sceneObject()), ownObject(own->sceneObject());
    Engine::Ref<QvTool::QvGroup> pointingRef(pointing);

    QvTool::QvGroup::DestroyTargetAndGroup("Doomed");
    EXPECT_TRUE(targetRef) << "destroyed at the end of the frame";
    Frames(1);
    EXPECT_FALSE(targetRef);
    EXPECT_FALSE(pointingRef) << "the member itself goes too";
    EXPECT_TRUE(pointingObject) << "but not the member's own object";
    EXPECT_FALSE(ownObject) << "a self-standing member's target is its own object";

    // The target gets no variable, as it is looked up by name at the end to show that it outlived
    // its member.
    QvTool::QvGroup* again = Member("Gone", SceneObject::Create("Kept"));
    Engine::Ref<SceneObject> againObject(again->sceneObject());
    QvTool::QvGroup::DestroyObjs("Gone");
    Frames(1);
    EXPECT_FALSE(againObject);
    EXPECT_TRUE(SceneObject::Find("Kept")) << "DestroyObjs destroys the members' own objects only";
}

TEST_F(QvGlobalGroup, AComponentMemberStandsForTheComponentItFindsInItsChildren) {
    SceneObject* object = SceneObject::Create("Holder");
    object->SetActive(false);
    SceneObject* child = SceneObject::Create("Sprite");
    child->transform()->SetParent(object->transform());
    child->AddComponent<Engine::SpriteRenderer>();
    auto* member = object->AddComponent<SpriteGroup>();
    member->groupName = "Sprites";
    // Called once the child with its renderer is in place, so that there is a component to find,
    // and before activation makes the member join.
    member->_Refresh();
    object->SetActive(true);
    EXPECT_EQ(SpriteGroup::FindObjs("Sprites"), std::vector<SceneObject*>{child});
    EXPECT_EQ(QvTool::QvGroup::Find("Sprites"), nullptr) << "each member type has its own groups";
    // The member stays in its group when the component is lost and stands for its own object from
    // then on.
    Engine::DestroyImmediate(child);
    EXPECT_EQ(SpriteGroup::FindObjs("Sprites"), std::vector<SceneObject*>{object});
}

}  // namespace
