/*
 * Checks that Reset on a typed component reference searches the hierarchy depth first, and that
 * the subclass exposes the inherited field through reflection. The hierarchy is built so that
 * another search order would pick a different Marker.
 */
#include "QvTools/Common/DataStructure/ComponentReference.h"

#include <gtest/gtest.h>

#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/QvToolsTest.h"


class ComponentReference : public QvToolsTest {};

namespace {
class Marker : public Engine::Behaviour {
    ENGINE_TYPE(Marker, "Tests.ComponentReference.Marker", Engine::Behaviour)
};

class MarkerReference : public QvTool::ComponentReference<Marker> {
    ENGINE_TYPE(MarkerReference, "Tests.ComponentReference.MarkerReference", QvTool::ComponentReference<Marker>)
};
}  // namespace

TEST_F(ComponentReference, ResetFindsTheFirstComponentDepthFirst) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* first = Engine::SceneObject::Create("First");
    Engine::SceneObject* grandChild = Engine::SceneObject::Create("GrandChild");
    Engine::SceneObject* second = Engine::SceneObject::Create("Second");
    first->transform()->SetParent(root->transform());
    grandChild->transform()->SetParent(first->transform());
    second->transform()->SetParent(root->transform());
    // Second gets its Marker first and sits nearer the root, so creation order or a breadth-first
    // search would choose it. Depth first goes Root, First, GrandChild and stops there.
    second->AddComponent<Marker>();
    auto* deep = grandChild->AddComponent<Marker>();
    auto* holder = root->AddComponent<MarkerReference>();

    holder->Reset();

    EXPECT_EQ(holder->component, deep);
    // Registration comes before the reflection lookup, which must show a field declared in the
    // template base.
    Engine::TypeRegistry::Register<MarkerReference>();
    EXPECT_NE(Engine::ReflectionOf(MarkerReference::StaticType()).FindField("component"), nullptr);
}
