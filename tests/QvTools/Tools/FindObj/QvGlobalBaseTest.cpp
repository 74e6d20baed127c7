/*
 * Checks the registry that a component type gets by deriving from QvGlobalBase with itself as the
 * argument: instances register under their markName when they wake, can be found by it and leave
 * when destroyed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/FindObj/QvGlobalBase.h"

using Engine::SceneObject;

namespace {

class Marker : public QvTool::QvGlobalBase<Marker> {
    ENGINE_TYPE(Marker, "Tests.Marker", QvTool::QvGlobalBase<Marker>)
};

class QvGlobalBase : public QvToolsTest {
protected:
    static Marker* Make(const char* markName) {
        SceneObject* object = SceneObject::Create(markName);
        // Kept inactive until markName is set, because the name decides whether and where the
        // instance registers.
        object->SetActive(false);
        Marker* marker = object->AddComponent<Marker>();
        marker->markName = markName;
        object->SetActive(true);
        return marker;
    }
};

TEST_F(QvGlobalBase, InstancesWithAMarkNameAreFoundUntilDestroyed) {
    Marker* a = Make("A");
    Marker* b = Make("B");
    Make("");
    EXPECT_EQ(Marker::Find("B"), b);
    EXPECT_EQ(Marker::FindAll().size(), 2u) << "an unnamed instance does not register";
    Engine::DestroyImmediate(a->sceneObject());
    EXPECT_EQ(Marker::Find("A"), nullptr);

    // Unlike the raw pointer b, the Ref can still be asked after the object is destroyed.
    Engine::Ref<SceneObject> bObject(b->sceneObject());
    Marker::DestoryAllSceneObject();
    // The group destruction is given a frame to take effect before the checks.
    Frames(1);
    EXPECT_FALSE(bObject);
    EXPECT_TRUE(Marker::FindAll().empty());
}

}  // namespace
