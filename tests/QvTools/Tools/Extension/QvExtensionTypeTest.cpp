/*
 * Checks the type helpers mostly at compile time: a wrong answer from IsValueType or GetTypeInList
 * stops the build through a static_assert. Only the attribute lookup needs a running test, because
 * it hands out attribute objects that are made at run time by a type's static TypeAttributes
 * function.
 */
#include "QvTools/Tools/Extension/QvExtensionType.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/_Editor/PropertyAttribute/InspectorAttributes.h"

using namespace QvTool;

namespace {

// A scoped enum does not convert to int by itself, so the trait has to accept enums as such.
enum class Shade { Light, Dark };

struct Marked {
    static std::vector<std::shared_ptr<const Engine::FieldAttribute>> TypeAttributes() {
        return {std::make_shared<KeyWidth>(40.0f),
                std::make_shared<HideConditionAttribute>(std::vector<std::string>{"hidden"})};
    }
};
// Declares nothing of its own: TypeAttributes is found in the base class by ordinary name lookup.
struct MarkedChild : Marked {};
struct Unmarked {};

}  // namespace

static_assert(QvExtension::IsValueType<int>());
static_assert(QvExtension::IsValueType<const float>());
static_assert(QvExtension::IsValueType<bool>());
static_assert(QvExtension::IsValueType<Shade>());
static_assert(QvExtension::IsValueType<Engine::Vector3>());
static_assert(QvExtension::IsValueType<Engine::Color>());
static_assert(QvExtension::IsValueType<Engine::Keyframe>());
// Text, containers, pointers, references to objects and the objects themselves must all be
// refused.
static_assert(!QvExtension::IsValueType<std::string>());
static_assert(!QvExtension::IsValueType<std::vector<int>>());
static_assert(!QvExtension::IsValueType<Engine::SceneObject*>());
static_assert(!QvExtension::IsValueType<Engine::Ref<Engine::SceneObject>>());
static_assert(!QvExtension::IsValueType<Engine::SceneObject>());

static_assert(std::is_same_v<QvExtension::GetTypeInList<std::vector<Engine::Vector2>>, Engine::Vector2>);
static_assert(std::is_same_v<QvExtension::GetTypeInList<std::array<Shade, 3>>, Shade>);
// A map's element is the pair with a const key, and a const container must work like a plain one.
static_assert(std::is_same_v<QvExtension::GetTypeInList<const std::map<int, std::string>>, std::pair<const int, std::string>>);

TEST(QvExtensionType, GetAttributeFindsTheFirstOfItsClassAndFollowsSubclasses) {
    const auto width = QvExtension::GetAttribute<KeyWidth, Marked>();
    ASSERT_NE(width, nullptr);
    EXPECT_FLOAT_EQ(width->width, 40.0f);
    // A derived attribute answers for its base class, with its own behaviour.
    const auto condition = QvExtension::GetAttribute<ShowConditionAttribute, Marked>();
    // Marked lists no ShowConditionAttribute itself, so a result here means that
    // HideConditionAttribute was matched through its base class.
    ASSERT_NE(condition, nullptr);
    EXPECT_FALSE(condition->SetActive());
    EXPECT_NE((QvExtension::GetAttribute<KeyWidth, MarkedChild>()), nullptr);

    // Two ways to end in null: a list without the wanted class, and a type that has no
    // TypeAttributes at all.
    EXPECT_EQ((QvExtension::GetAttribute<IconAttribute, Marked>()), nullptr);
    EXPECT_EQ((QvExtension::GetAttribute<KeyWidth, Unmarked>()), nullptr);
}
