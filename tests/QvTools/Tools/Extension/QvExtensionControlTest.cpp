/*
 * Checks the UI control helpers by calling them on freshly made components and reading back the
 * material, colour, transition and validation they leave behind. The image test relies on call
 * order, since a second call must find and reuse the material that the first one made.
 */
#include "QvTools/Tools/Extension/QvExtensionControl.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionControl : public QvToolsTest {};

TEST_F(QvExtensionControl, ImageOffsetAndScaleReuseOneMaterialPerImage) {
    auto* img = Engine::SceneObject::Create("Img")->AddComponent<Engine::Image>();
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<Engine::Image>();

    QvExtension::SetImageOffserAndScale(img, {0.5f, 0}, {0.25f, 1});
    Engine::Material* first = img->material();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shaderName, "UI/Unlit/Transparent");
    // The second call must change the existing material in place. Making a new one per call would
    // pile up materials when the offset is animated.
    QvExtension::SetImageOffserAndScale(img, {0.75f, 0}, {0.25f, 1});
    EXPECT_EQ(img->material(), first);
    EXPECT_EQ(first->mainTextureOffset, Engine::Vector2(0.75f, 0));
    EXPECT_EQ(first->mainTextureScale, Engine::Vector2(0.25f, 1));

    // Another image gets its own material, so setting its offset leaves the first image's at 0.75.
    QvExtension::SetImageOffserAndScale(other, {0, 0}, {1, 1});
    EXPECT_NE(other->material(), first);
    EXPECT_EQ(first->mainTextureOffset, Engine::Vector2(0.75f, 0));
}

TEST_F(QvExtensionControl, ButtonColourSpriteAndInputField) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Btn");
    auto* image = go->AddComponent<Engine::Image>();
    auto* btn = go->AddComponent<Engine::Button>();
    // The colour change is read from this image, so it must be the button's target graphic before
    // the helper runs.
    btn->targetGraphic = image;
    // Disabling turns the transition off as well as greying the image; enabling restores both.
    QvExtension::SetButtonColor(btn, false);
    EXPECT_EQ(btn->transition, Engine::Selectable::Transition::None);
    EXPECT_EQ(image->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    QvExtension::SetButtonColor(btn, true);
    EXPECT_EQ(btn->transition, Engine::Selectable::Transition::ColorTint);
    EXPECT_EQ(image->color(), Engine::Color(1, 1, 1, 1));

    // A null sprite disables the image component.
    QvExtension::SetSprite(image, nullptr);
    EXPECT_FALSE(image->enabled());

    auto* field = Engine::SceneObject::Create("Field")->AddComponent<Engine::InputField>();
    std::string edited;
    // The lambda writes to a local by reference, so that string must outlive the field's use of
    // the listener.
    QvExtension::AddMethodToIntInput(field, [&](std::string text) { edited = text; });
    EXPECT_EQ(field->characterValidation(), Engine::InputField::CharacterValidation::Integer);
    field->onEndEdit.Invoke("12");
    EXPECT_EQ(edited, "12");
}
