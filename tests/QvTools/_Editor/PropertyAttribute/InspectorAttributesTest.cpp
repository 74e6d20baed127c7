/*
 * Registers a behaviour whose fields carry annotations and looks them up by type through the
 * reflection info; a second test fixes the defaults and colour forms of the annotation
 * constructors.
 */
#include "QvTools/_Editor/PropertyAttribute/InspectorAttributes.h"

#include <gtest/gtest.h>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/DataStructure/RangeFloat.h"

namespace {

class Annotated : public Engine::Behaviour {
    ENGINE_TYPE(Annotated, "Tests.Annotated", Engine::Behaviour)
public:
    float duration = 1;
    QvTool::RangeFloat delay;
    bool plain = false;

    static void Reflect(Engine::Reflector<Annotated>& r) {
        // Three annotations on one field, each of which has to be found on its own whatever the
        // others are.
        r.Field("duration", &Annotated::duration, QvTool::KeyWidth(120), QvTool::DisableEdit(),
                QvTool::HideConditionAttribute({"plain"}, QvTool::ConditionOperator::Or))
            .Field("delay", &Annotated::delay, QvTool::LimitRangeFloatAttribute(0, 5))
            .Field("plain", &Annotated::plain);
    }
};

}  // namespace

TEST(InspectorAttributes, FieldsCarryTheirAnnotationsForTools) {
    Engine::TypeRegistry::Register<Annotated>();
    const Engine::ReflectionInfo& info = Engine::ReflectionOf(Annotated::StaticType());

    const Engine::FieldInfo* duration = info.FindField("duration");
    ASSERT_NE(duration->Attribute<QvTool::KeyWidth>(), nullptr);
    EXPECT_EQ(duration->Attribute<QvTool::KeyWidth>()->width, 120);
    EXPECT_NE(duration->Attribute<QvTool::DisableEdit>(), nullptr) << "multi attributes stack";
    // Declared as HideConditionAttribute but asked for as ShowConditionAttribute: the lookup
    // accepts a derived annotation, and SetActive() returning false marks the hiding form.
    const auto* hide = duration->Attribute<QvTool::ShowConditionAttribute>();
    ASSERT_NE(hide, nullptr) << "found through its base";
    EXPECT_FALSE(hide->SetActive());
    EXPECT_EQ(hide->condition, QvTool::ConditionOperator::Or);

    EXPECT_EQ(info.FindField("delay")->Attribute<QvTool::LimitRangeFloatAttribute>()->max, 5);
    // A field declared without annotations still has an entry, with an empty list.
    EXPECT_TRUE(info.FindField("plain")->attributes.empty());
}

TEST(InspectorAttributes, ConstructorDefaultsAndColours) {
    EXPECT_EQ(QvTool::MethodButton("Add").showNames.front(), "Add") << "a caption defaults to its method";
    EXPECT_EQ(QvTool::MethodButton("Add").buttonWidth, 80);
    EXPECT_EQ(QvTool::BoxAttribute(2).m_Bottom, 2);
    EXPECT_EQ(QvTool::BoxAttribute().m_Left, 4);
    EXPECT_TRUE(QvTool::ColorAttribute(1, 0, 0).Color == Engine::Color(1, 0, 0, 1));
    // The string names no alpha and the colour comes out opaque: 00FF00 gives (0, 1, 0, 1), just
    // as the three-number form above fills in 1.
    EXPECT_TRUE(QvTool::ColorAttribute("#00FF00").Color == Engine::Color(0, 1, 0, 1));
}
