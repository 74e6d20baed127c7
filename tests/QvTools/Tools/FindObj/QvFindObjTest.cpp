/*
 * Checks the lookup of scene objects by name. A finder component registers its findName when its
 * object first becomes active, the static getters then resolve that name, and destroying the
 * registered finder frees it. The tests cover duplicates, a finder that switches its object off,
 * one that stands for another object, and the component that raises an event for what it found.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/FindObj/QvFindObj.h"
#include "QvTools/Tools/FindObj/QvFindObjGetEvent.h"
#include "QvTools/Tools/FindObj/QvFindTarget.h"

using Engine::SceneObject;

namespace {

// Has the same name as the component under test, which is why the tests write QvTool::QvFindObj in
// full.
class QvFindObj : public QvToolsTest {
protected:
    // The component is made on an inactive object, so that its name is set before it wakes.
    template <class T = QvTool::QvFindObj>
    static T* Finder(const char* objectName, const char* findName) {
        SceneObject* object = SceneObject::Create(objectName);
        object->SetActive(false);
        T* finder = object->AddComponent<T>();
        finder->findName = findName;
        object->SetActive(true);
        return finder;
    }
};

TEST_F(QvFindObj, TheFirstOfANameKeepsItAndOnlyItsOwnDestructionFreesIt) {
    QvTool::QvFindObj* first = Finder("First", "Door");
    QvTool::QvFindObj* second = Finder("Second", "Door");
    EXPECT_EQ(QvTool::QvFindObj::GetObj("Door"), first->sceneObject());

    // Second was refused, so its destruction must leave the entry alone; removing by name without
    // checking the owner would lose First.
    Engine::DestroyImmediate(second->sceneObject());
    EXPECT_EQ(QvTool::QvFindObj::GetObj("Door"), first->sceneObject()) << "the refused duplicate leaves the first";

    // Third wakes while First still holds the name and is refused. It does not try again later, so
    // the name stays empty once First is gone, although Third is alive.
    QvTool::QvFindObj* third = Finder("Third", "Door");
    Engine::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(QvTool::QvFindObj::Get("Door"), nullptr) << "the later one is not registered afterwards";
    EXPECT_EQ(QvTool::QvFindObj::GetTransform("Door"), nullptr);
    EXPECT_EQ(QvTool::QvFindObj::Get(""), nullptr);
    (void)third;
}

TEST_F(QvFindObj, DeactiveOnAwakeSwitchesOffWhatTheNameStandsFor) {
    SceneObject* object = SceneObject::Create("Panel");
    object->SetActive(false);
    auto* finder = object->AddComponent<QvTool::QvFindObj>();
    finder->findName = "Panel";
    // Must be set before the activation below, which wakes the component; when that call returns,
    // the object is already off again.
    finder->deactiveOnAwake = true;
    object->SetActive(true);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(QvTool::QvFindObj::GetObj("Panel"), object) << "still reachable while off";
}

TEST_F(QvFindObj, ATargetFinderStandsForItsTargetWhileTheEventReportsTheFinderItself) {
    SceneObject* target = SceneObject::Create("Target");
    auto* finder = Finder<QvTool::QvFindTarget>("Finder", "Boss");
    // Assigned after the finder has registered, so the lookup has to read the target at the time
    // of the call.
    finder->target = target;
    EXPECT_EQ(QvTool::QvFindObj::GetObj("Boss"), target);
    EXPECT_EQ(QvTool::QvFindObj::GetTransform("Boss"), target->transform());

    SceneObject* listener = SceneObject::Create("Listener");
    listener->SetActive(false);
    auto* getter = listener->AddComponent<QvTool::QvFindObjGetEvent>();
    getter->objName = "Boss";
    std::vector<SceneObject*> got;
    getter->eventOnGet.AddListener([&](SceneObject* found) { got.push_back(found); });
    listener->SetActive(true);
    // Activation, a frame and the direct DoGet all give the getter a chance to find the same
    // object, yet only one event may come out of them.
    Frames(1);
    getter->DoGet();
    EXPECT_EQ(got, std::vector<SceneObject*>{finder->sceneObject()}) << "once per newly found object";

    Engine::DestroyImmediate(target);
    EXPECT_EQ(QvTool::QvFindObj::GetObj("Boss"), finder->sceneObject()) << "a dead target falls back on its own object";
}

}  // namespace
